#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the player or a script asked for on the command line.
struct CommandLine {
    std::string dataDir; // the persistent data folder; empty: the desktop default
    int windowWidth = 0; // 0: the design size fitted to the display
    int windowHeight = 0;
    bool headless = false;
    std::int64_t frames = -1; // stop after this many frames; -1: run until quit
    std::string screenshot;   // written after the last frame
    std::string lang;
    std::optional<std::uint32_t> seed;
    std::string now; // "YYYY-MM-DD HH:MM:SS": where the wall clock starts
    std::string script;
    // --online-param NAME=TEXT (repeatable): play on a pretend phone whose publisher set these online
    // parameters, e.g. dev_ctrl={dev=1}; nothing is sent anywhere.
    std::map<std::string, std::string> onlineParams;
    bool debugLog =
        false;         // --log debug: also the debug lines (each call to the Android side, analytics events)
    bool help = false; // -h or --help: print the usage and stop
    bool report = false; // print the start-up, CPU and memory figures at exit, for the bench scripts
    std::string exportHistory; // --export-history FILE: write the results history as CSV and stop

    // Reads argv; on a mistake returns nullopt and puts the reason in error. A help flag ends the reading.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
