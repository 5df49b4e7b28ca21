/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. Parse compares
 * each argument with the known options; an option that needs a value pulls in the following
 * argument through a small lambda, which moves the loop index on, and numbers go through
 * ReadNumber. The first mistake ends the pass with a reason in error and no result, so a caller
 * never gets a half-filled record. Usage keeps its text apart from the parsing, so a new option
 * has to be added to both.
 */
#include "command_line.h"

#include <charconv>

namespace {
// Succeeds only when the number uses up the whole text: from_chars stops at the first character it
// cannot read, so "12a" stores 12 in value yet returns false. Empty text, a leading blank or plus
// sign and a number too large for T fail too, as does a minus sign when T is unsigned.
template <class T> bool ReadNumber(const std::string& text, T& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}
} // namespace

const char* CommandLine::Usage() {
    return "usage: solitaire [--data-dir DIR] [--window WxH] [--headless] [--frames N] [--screenshot "
           "FILE.png]\n"
           "                 [--lang NAME] [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"] [--script FILE]\n"
           "                 [--log debug] [--online-param NAME=TEXT]... [--report]\n"
           "                 [--export-history FILE.csv] [-h | --help]\n"
           "  --lang NAME   the device's language: English, French, ..., its own name (Français) or a "
           "locale\n"
           "                code (fr, fr_FR); a language chosen in the game wins\n"
           "  --log debug   also log the debug lines: every call meant for the Android side and every\n"
           "                analytics event (the desktop sends none of them anywhere)\n"
           "  --online-param NAME=TEXT\n"
           "                play on a pretend phone whose publisher set this online parameter, e.g.\n"
           "                'dev_ctrl={dev=1}' (the cross-promotion icon) or "
           "'in_app_ad_opts={ad_banner=1}';\n"
           "                nothing leaves the computer, and the phone's own exit dialog is missing\n"
           "  --export-history FILE  write the results of the finished games as CSV to FILE and stop\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument as it stands, even one that starts with dashes. flag refers to
        // the element and not to the index, so it still names the option after i moves.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // Returns at once, so mistakes after the help flag go unnoticed, while one before it has
        // already ended the pass.
        if (flag == "--help" || flag == "-h") {
            line.help = true;
            return line;
        } else if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--report") {
            line.report = true;
        } else if (flag == "--data-dir") {
            if (!value(line.dataDir))
                return std::nullopt;
        } else if (flag == "--screenshot") {
            if (!value(line.screenshot))
                return std::nullopt;
        } else if (flag == "--lang") {
            if (!value(line.lang))
                return std::nullopt;
        } else if (flag == "--log") {
            if (!value(text))
                return std::nullopt;
            if (text != "debug") {
                error = "--log takes the level debug";
                return std::nullopt;
            }
            line.debugLog = true;
        } else if (flag == "--now") {
            if (!value(line.now))
                return std::nullopt;
        } else if (flag == "--online-param") {
            if (!value(text))
                return std::nullopt;
            // Only the first equals sign splits, so dev_ctrl={dev=1} gives the name dev_ctrl and
            // the text {dev=1}. The name may not be empty, the text may; a repeated name keeps the
            // last text.
            const auto equals = text.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--online-param takes NAME=TEXT";
                return std::nullopt;
            }
            line.onlineParams[text.substr(0, equals)] = text.substr(equals + 1);
        } else if (flag == "--export-history") {
            if (!value(line.exportHistory))
                return std::nullopt;
        } else if (flag == "--script") {
            if (!value(line.script))
                return std::nullopt;
        } else if (flag == "--frames") {
            if (!value(text))
                return std::nullopt;
            // The sign test keeps -1, which means no limit, from being typed in; 0 is accepted.
            if (!ReadNumber(text, line.frames) || line.frames < 0) {
                error = "--frames takes a whole number";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            // Read into a plain number first, so line.seed stays empty unless the option was given
            // and 0 still counts as a seed.
            std::uint32_t seed = 0;
            if (!value(text))
                return std::nullopt;
            if (!ReadNumber(text, seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (flag == "--window") {
            if (!value(text))
                return std::nullopt;
            // For 800x600 the split is at index 3, giving 800 and 600. In 800x600x2 the second
            // part is "600x2", which ReadNumber refuses. Both sizes must be above zero, as 0
            // stands for a size not given.
            const size_t x = text.find('x');
            if (x == std::string::npos || !ReadNumber(text.substr(0, x), line.windowWidth) ||
                !ReadNumber(text.substr(x + 1), line.windowHeight) || line.windowWidth <= 0 ||
                line.windowHeight <= 0) {
                error = "--window takes WIDTHxHEIGHT";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    return line;
}
