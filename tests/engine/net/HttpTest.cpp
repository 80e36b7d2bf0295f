/*
 * Sends requests through Http::Get and HttpCall to a server on the loopback and checks the error,
 * the body and the moment a call is done. The server answers with a fixed Reply or one made from
 * the request's target, and its Requests() show what really reached it.
 */
#include "engine/net/Http.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace testing;

namespace {

using HttpTest = EngineTest;
using Reply = LoopbackServer::Reply;

TEST_F(HttpTest, FetchesAnAnswerOfExactlyTheSizeAllowed) {
    LoopbackServer server([](const std::string& target) { return Reply{target}; });
    // The server echoes the target, and "/?q=a%26b%2F" is exactly 12 characters long, so one byte
    // less in maxBytes would make this fail.
    const HttpResponse response = Http::Get(
        {.address = server.Address() + "/?q=" + Http::Escape("a&b/"), .maxBytes = 12, .contentType = "text/x"});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "/?q=a%26b%2F");
    EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("Content-Type: text/x\r\n")));
}

TEST_F(HttpTest, ABadAnswerIsAFailureWithNoBody) {
    const std::pair<Reply, const char*> cases[] = {
        {{.body = "late", .stalls = true}, "Timeout"},
        {{.body = std::string(1001, 'x')}, "too large"},
        {{.body = "no such page", .status = 404}, "404"},
        {{.status = 302, .headers = "Location: file:///etc/passwd\r\n"}, "not https"},
    };
    for (const auto& [reply, error] : cases) {
        LoopbackServer server(reply);
        // Only the stalling reply gets a short timeout. The others have 20 seconds, so that a slow
        // machine does not turn their errors into "Timeout".
        const HttpResponse response =
            Http::Get({.address = server.Address(), .timeoutSeconds = reply.stalls ? 0.05f : 20, .maxBytes = 1000});
        EXPECT_THAT(response.error, HasSubstr(error));
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, OnlySecureAddressesLeaveTheDeviceAndNoneWhileOffline) {
    // In the second address the loopback number is only the user name before the @, and the host
    // is what follows it.
    for (const char* address : {"http://korvel.example/", "http://127.0.0.1@korvel.example/", "file:///etc/passwd"})
        EXPECT_EQ(Http::Get({.address = address}).error, "The address is not https") << address;
    EXPECT_FALSE(Http::Get({}).Succeeded());

    LoopbackServer server(Reply{"hello"});
    App::SetOnline(false);
    EXPECT_FALSE(Http::Get({.address = server.Address()}).Succeeded());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpTest, FramesGoOnWhileACallWaitsAndItCanBeDropped) {
    options.lockstep = false;
    Relaunch();
    LoopbackServer server(Reply{.body = "at last", .stalls = true});
    HttpCall call({.address = server.Address(), .timeoutSeconds = 60});
    while (server.Requests().empty()) ASSERT_FALSE(call.IsDone());
    // This call is dropped at the end of the statement while its reply is still held back. If
    // dropping waited for the answer, the test would hang here for up to 60 seconds.
    EXPECT_FALSE(HttpCall({.address = server.Address(), .timeoutSeconds = 60}).IsDone());

    server.Release();
    while (!call.IsDone()) RunFrames();
    EXPECT_EQ(call.Response().body, "at last");
}

TEST_F(HttpTest, InLockstepACallEndsInTheNextFrame) {
    LoopbackServer server(Reply{"hello"});
    HttpCall call({.address = server.Address()});
    EXPECT_FALSE(call.IsDone());
    RunFrames();
    EXPECT_TRUE(call.IsDone());
}

}  // namespace
