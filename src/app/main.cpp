// wendelkin: the game, and its tools as subcommands.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/autopilot/autopilot.h"
#include "app/command_line.h"
#include "app/game_install.h"
#include "platform/backend/app_host.h"

namespace {
// What a command printed reached standard output (a full disk or /dev/full refuses it at the last flush): a
// short write fails the command with one line, whatever the command itself returned.
int WithOutputWritten(int exitCode) {
    std::cout.flush();
    errno = 0;
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
    std::cerr << "wendelkin: could not write to standard output ("
              << (errno ? std::strerror(errno) : "it took only part of it") << ")\n";
    return exitCode == 0 ? 1 : exitCode;
}

int Run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    wk::CommandLine cl = wk::ParseCommandLine(args);
    cl.options.programVersion = wk::ProgramVersion();
    switch (cl.action) {
        case wk::CommandLine::Action::Help:
            wk::PrintUsage(std::cout);
            return 0;
        case wk::CommandLine::Action::Manual:
            wk::PrintManPage(std::cout, wk::ProgramVersion());
            return 0;
        case wk::CommandLine::Action::ToolHelp:
            wk::PrintToolUsage(cl.tool, std::cout);
            return 0;
        case wk::CommandLine::Action::Version:
            std::cout << "wendelkin " << wk::ProgramVersion() << "\n";
            return 0;
        case wk::CommandLine::Action::Error:
            std::cerr << "wendelkin: " << cl.error << "\n";
            return 2;
        case wk::CommandLine::Action::Tool:
            return wk::RunTool(cl.tool, cl.toolArgs, cl.options);
        case wk::CommandLine::Action::Run:
            break;
    }
    if (cl.autopilot.empty()) return wk::RunHost(cl.options, wk::kFirstScene, wk::InstallGame);
    return wk::RunHost(cl.options, wk::kFirstScene, [&](wk::Engine& engine) {
        wk::InstallGame(engine);
        const uint32_t seed = cl.options.seed.value_or(1);
        engine.AddSystem(std::make_unique<wk::Autopilot>(engine, *wk::AutopilotSkill::Named(cl.autopilot), seed, "",
                                                         *wk::AutopilotHabit::Named(cl.autopilotPlayer)));
    });
}
}  // namespace

int main(int argc, char** argv) { return WithOutputWritten(Run(argc, argv)); }
