/*
 * Checks the NRBF reader and writer on a real file and on streams put together by hand. Bytes lays
 * out raw values, Stream wraps them in a header and an end, and Decode must give either the
 * expected value or nothing. Small streams that claim huge sizes or depths are refused, and
 * damaged copies of the real file must not bring the reader down.
 */
#include "engine/storage/Nrbf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/storage/NrbfRecords.h"

namespace engine::nrbf {
namespace {

using enum RecordType;

// Copies each value as it lies in memory, so the type of an argument sets its width: 3 takes four
// bytes, uint8_t(3) one. The format is little-endian, so the machine has to be too.
template <class... T>
std::string Bytes(T... values) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof(T)), ...);
    return bytes;
}

/// A whole stream around `records`, whose root has id 1.
std::string Stream(const std::string& records) {
    return Bytes(StreamHeader, 1, -1, 1, 0) + records + Bytes(MessageEnd);
}

// Looks beside the test program rather than in the working directory, so the tests can be started
// from anywhere.
std::string Fixture() {
    std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fixtures/KV.dat");
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Nrbf, WhatIsWrittenReadsBackTheSame) {
    const std::optional<Value> record = Decode(Fixture());
    ASSERT_TRUE(record && record->As<Object>());
    Object root = *record->As<Object>();
    // A length is stored seven bits to a byte, and 20000 is above 16383, so this one needs three
    // bytes.
    root.members.push_back({"Long", std::string(20000, 'x')});
    root.members.push_back({"Mixed", Array{.items = {1, 2.5f, {}, IntArray{3}}}});

    EXPECT_TRUE(Decode(Encode(root)) == Value(root));
}

TEST(Nrbf, SharedRecordsAndRunsOfNullsAreSpelledOut) {
    // Five items: two links to array 2, which is defined only afterwards, and one run of three
    // nulls. Each link becomes its own copy of the array.
    const std::string stream =
        Stream(Bytes(ArraySingleObject, 1, 5, MemberReference, 2, MemberReference, 2) +
               Bytes(ObjectNullMultiple256, uint8_t(3)) + Bytes(ArraySinglePrimitive, 2, 1, PrimitiveType::Int32, 7));

    EXPECT_TRUE(Decode(stream) == Value(Array{.items = {IntArray{7}, IntArray{7}, {}, {}, {}}}));
}

TEST(Nrbf, HostileStreamsGiveNothing) {
    constexpr int32_t Huge = INT32_MAX;
    std::string nested, chained, doubling;
    for (int32_t id = 1; id <= 50000; ++id) {
        nested += Bytes(ArraySingleObject, id, 1);
        chained += Bytes(ArraySingleObject, id, 1, MemberReference, id + 1);
    }
    // Thirty levels that each link twice to the next would unfold into 2^30 arrays, from a stream
    // of a few hundred bytes.
    for (int32_t id = 1; id <= 30; ++id) {
        doubling += Bytes(ArraySingleObject, id, 2, MemberReference, id + 1, MemberReference, id + 1);
    }

    // The counts are claims with little or no data behind them, so they must be checked before
    // memory is taken. In "huge grid" the product of the three sides does not even fit 64 bits. In
    // "huge text" the bytes FF FF FF FF 07 spell the length 2^31 - 1, seven bits at a time.
    const std::pair<const char*, std::string> cases[] = {
        {"no root", ""},
        {"cycle", Bytes(ArraySingleObject, 1, 1, MemberReference, 1)},
        {"dangling link", Bytes(ArraySingleObject, 1, 1, MemberReference, 2)},
        {"id used twice", Bytes(ArraySingleObject, 1, 0, ArraySingleObject, 1, 0)},
        {"unknown layout", Bytes(ClassWithId, 1, 9)},
        {"deep nesting", nested + Bytes(ObjectNull)},
        {"long chain", chained + Bytes(ArraySingleObject, 50001, 0)},
        {"doubling links", doubling + Bytes(ArraySingleObject, 31, 0)},
        {"huge numbers", Bytes(ArraySinglePrimitive, 1, Huge, PrimitiveType::Int32)},
        {"negative length", Bytes(ArraySingleObject, 1, -1)},
        {"huge run of nulls", Bytes(ArraySingleObject, 1, Huge, ObjectNullMultiple, Huge)},
        {"nulls past the end", Bytes(ArraySingleObject, 1, 2, ObjectNullMultiple, Huge)},
        {"huge grid", Bytes(BinaryArray, 1, ArrayShape::Rectangular, 3, Huge, Huge, Huge, BinaryType::Object)},
        {"huge text", Bytes(ObjectString, 1, -1, uint8_t(7))},
        {"huge class", Bytes(SystemClassWithMembers, 1, uint8_t(0), Huge)},
    };
    for (const auto& [name, records] : cases) EXPECT_FALSE(Decode(Stream(records))) << name;
}

TEST(Nrbf, DamagedFilesNeverCrashTheReader) {
    const std::string whole = Fixture();
    // Even a file that lacks just its last byte, the end mark, is refused.
    for (size_t size = 0; size < whole.size(); ++size) ASSERT_FALSE(Decode(whole.substr(0, size))) << size;

    std::mt19937 random(1);
    for (int i = 0; i < 3000; ++i) {
        std::string damaged = whole;
        for (int n = 0; n < 3; ++n) damaged[random() % damaged.size()] = char(random());
        // The result is ignored because a changed byte may still make a valid stream. The fixed
        // seed repeats the same damage on every run.
        Decode(damaged);
    }
}

}  // namespace
}  // namespace engine::nrbf
