/*
 * Turns the text of a playtest script into steps that drive the game. ReadScript splits each line
 * into words, looks the first up in a table of verbs, and lets that verb's function take its
 * arguments and return an action. Malformed arguments therefore raise ScriptError while reading,
 * before anything is played. What depends on the running game, such as where an object is or
 * whether a text is shown, is looked up when the action runs, and failures there raise
 * StepFailure.
 */
#include "playtest/Script.h"

#include <iomanip>
#include <sstream>

#include "engine/Core.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Inspection.h"
#include "instruments/Listening.h"
#include "playtest/Autoplayer.h"
#include "playtest/GameReport.h"
#include "playtest/Monkey.h"

using namespace engine;

namespace playtest {
namespace {

using Action = std::function<void(Driver&)>;

// How long "until" waits when the line gives no time of its own.
constexpr float DefaultPatienceSeconds = 60;

/// The words of one line, taken from the front.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // A '#' starts a comment only where a word would begin, so `a#b` stays one word and a
        // quoted "#1" is kept. `until text "Level 2" 5 # note` gives four words: until, text,
        // Level 2 and 5.
        for (std::string word; stream >> std::ws && !stream.eof() && stream.peek() != '#';) {
            const bool quoted = stream.peek() == '"';
            // std::quoted also reads plain words up to the next space; it fails only when an
            // opening quote has no partner.
            if (!(stream >> std::quoted(word))) throw ScriptError("a quotation mark is not closed");
            _words.push_back({word, quoted});
        }
    }

    bool AtEnd() const { return _next == _words.size(); }
    // Quotes make digits a name: `tap "5"` looks for an object called 5, while a bare 5 is taken
    // as the X of a point.
    bool AtNumber() const { return !AtEnd() && !_words[_next].quoted && ParseFloat(_words[_next].text); }

    // Each call uses up one word, so the order of calls is the order of arguments in the script.
    // `what` serves only the message.
    std::string Text(const char* what) {
        if (AtEnd()) throw ScriptError(fmt::format("expected {}", what));
        return _words[_next++].text;
    }

    float Number(const char* what, float low, float high) {
        const std::string text = Text(what);
        const std::optional<float> number = ParseFloat(text);
        // Both limits are allowed values. The upper ones also keep the counts, which callers cast
        // to int, well within its range.
        if (!number || *number < low || *number > high)
            throw ScriptError(fmt::format("expected {}, not \"{}\"", what, text));
        return *number;
    }

    float Seconds() { return Number("a number of seconds", 0, 1e7f); }

    /// An object's name, or two fractions of the window. It is looked up when the step runs.
    std::function<Vec2()> Place() {
        if (!AtNumber()) return [name = Text("a name, or X and Y")] { return Driver::PointOf(name); };
        // The braces matter: they guarantee evaluation from left to right, so X is taken before Y.
        // Arguments in ordinary parentheses would give no such promise.
        const Vec2 fractions{Number("X from 0 to 1", 0, 1), Number("Y from 0 to 1", 0, 1)};
        return [=] { return Driver::PointAt(fractions); };
    }

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> _words;
    size_t _next = 0;
};

// Part of a shown text is enough, so waiting for "Level 1" is also satisfied by "Level 12".
bool IsShown(const std::string& text) {
    return std::ranges::any_of(ShownTexts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Action Until(Words& words) {
    const std::string kind = words.Text("\"state\", \"text\" or \"gone\"");
    if (kind != "state" && kind != "text" && kind != "gone")
        throw ScriptError(fmt::format("expected \"state\", \"text\" or \"gone\", not \"{}\"", kind));
    const std::string wanted = words.Text("what to wait for");
    const float seconds = words.AtEnd() ? DefaultPatienceSeconds : words.Seconds();
    // Captures copies, since `words` is gone by the time the step runs.
    return [=](Driver& driver) {
        const auto met = [&] {
            if (kind == "state") return CurrentStateName() == wanted;
            // One comparison serves both kinds: "text" is met when the text is shown, "gone" when
            // it is not.
            return IsShown(wanted) == (kind == "text");
        };
        if (driver.WaitUntil(met, seconds)) return;
        const std::string what = kind == "gone" ? "text" : kind;
        throw StepFailure(fmt::format("{} {} \"{}\" after {} s; the state is \"{}\"",
                                      kind == "gone" ? "still the" : "no", what, wanted, seconds, CurrentStateName()));
    };
}

Action AutoplayLevels(Words& words) {
    const int levels = int(words.Number("a number of levels", 0, 1e5f));
    // Any further word selects Straight for the moment; the next check then insists that the word
    // really is "straight".
    const Steering steering = words.AtEnd() ? Steering::Sensible : Steering::Straight;
    if (steering == Steering::Straight && words.Text("straight") != "straight")
        throw ScriptError("expected straight, or nothing");
    return [=](Driver& driver) { Autoplay(driver, levels, steering); };
}

Action PressKey(Words& words) {
    const std::string name = words.Text("a key's name");
    // Resolved while reading, so a misspelt key is reported with its line before the game is
    // touched.
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw ScriptError(fmt::format("there is no key \"{}\"", name));
    return [=](Driver& driver) {
        // Down and up get a frame each, so the game sees the key held for one frame and released
        // in the next.
        for (bool down : {true, false}) {
            Input::FeedKey(*key, down);
            driver.RunFrame();
        }
    };
}

Action TypeText(Words& words) {
    return [text = words.Text("what to type")](Driver& driver) {
        // Whether a field is taking text is known only when the step runs, hence a StepFailure.
        if (!Input::IsTextEntryOn()) throw StepFailure(fmt::format("no field takes \"{}\"", text));
        Input::FeedText(text);
        driver.RunFrame();
    };
}

Action Shot(Words& words) {
    return [file = words.Text("a file name")](Driver&) {
        if (!Use<Graphics>().Screenshot().SavePng(file))
            throw StepFailure(fmt::format("cannot write {}; does its folder exist?", file));
    };
}

Action Record(Words& words) {
    const std::string file = words.Text("\"on\", or a file name");
    // Any other word ends the recording and names the file to save it in, so a file cannot be
    // called plain "on".
    if (file == "on") return [](Driver&) { Use<Audio>().StartRecording(); };
    return [file](Driver&) {
        if (!instruments::SaveWav(Use<Audio>().StopRecording(), file))
            throw StepFailure(fmt::format("cannot write {}; does its folder exist?", file));
    };
}

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    // Flushed at once, so that whoever reads the output through a pipe gets each line as its step
    // runs.
    std::fflush(stdout);
}

// Each entry takes its words from the line and returns what to do later. Lambdas here must not
// capture anything, or they would not convert to the plain function pointer that the map holds. An
// entry need not check for surplus words, as ReadScript does that for all.
const std::map<std::string, Action (*)(Words&)> Verbs = {
    {"wait", [](Words& w) -> Action { return [seconds = w.Seconds()](Driver& d) { d.Wait(seconds); }; }},
    {"until", Until},
    {"tap", [](Words& w) -> Action { return [place = w.Place()](Driver& d) { d.Tap(place()); }; }},
    {"press", [](Words& w) -> Action { return [place = w.Place()](Driver& d) { d.Press(place()); }; }},
    {"move",
     [](Words& w) -> Action {
         // Taken first because the place stands first: `move 0.5 0.8 2` goes to that point in 2
         // seconds.
         const auto place = w.Place();
         return [place, seconds = w.Seconds()](Driver& d) { d.Move(place(), seconds); };
     }},
    {"release", [](Words&) -> Action { return &Driver::Release; }},
    {"key", PressKey},
    {"wheel",
     [](Words& w) -> Action {
         return [notches = w.Number("a number of notches", -1e3f, 1e3f)](Driver& d) {
             Input::FeedWheel(notches);
             d.RunFrame();
         };
     }},
    {"pinch",
     [](Words& w) -> Action {
         const float pixels = w.Number("a number of pixels", -1e4f, 1e4f);
         return [pixels, seconds = w.AtEnd() ? 0 : w.Seconds()](Driver& d) { d.Pinch(pixels, seconds); };
     }},
    {"type", TypeText},
    {"autoplay", AutoplayLevels},
    {"replay",
     [](Words& w) -> Action {
         return [times = int(w.Number("a number of times", 0, 1e5f))](Driver& d) { Replay(d, times); };
     }},
    {"monkey", [](Words& w) -> Action { return [seconds = w.Seconds()](Driver& d) { Monkey(d, seconds); }; }},
    {"clock",
     [](Words& w) -> Action {
         // Negative values are accepted too, so the shift can go either way.
         return [seconds = w.Number("a number of seconds", -1e11f, 1e11f)](Driver&) { Clock::Shift(seconds); };
     }},
    {"pause", [](Words&) -> Action { return [](Driver& d) { d.runtime.SetPaused(true); }; }},
    {"resume", [](Words&) -> Action { return [](Driver& d) { d.runtime.SetPaused(false); }; }},
    {"shot", Shot},
    {"record", Record},
    {"print", [](Words&) -> Action { return [](Driver&) { PrintLine(GameReport()); }; }},
    {"stats", [](Words&) -> Action { return [](Driver& d) { PrintLine(d.meter.Report()); }; }},
};

}  // namespace

std::vector<Step> ReadScript(std::istream& text) {
    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(text, line);) try {
            // Counted before blank and comment lines are skipped, so that the numbers match those
            // in an editor.
            ++number;
            Words words(line);
            if (words.AtEnd()) continue;
            const std::string verb = words.Text("a step");
            if (!Verbs.contains(verb))
                throw ScriptError(fmt::format("there is no step \"{}\"; docs/playtest.md lists them", verb));
            steps.push_back({number, verb, Verbs.at(verb)(words)});
            // Runs after the verb has taken its arguments, so what is left is surplus. Text cannot
            // throw here, because a word is known to remain.
            if (!words.AtEnd()) throw ScriptError(fmt::format("\"{}\" is one word too many", words.Text("")));
        } catch (const ScriptError& error) {
            // Adds the line number to errors from Words and the verbs, which do not know it. The
            // first bad line ends the reading, and no steps are returned.
            throw ScriptError(fmt::format("line {}: {}", number, error.what()));
        }
    return steps;
}

}  // namespace playtest
