// wendelkin: the game, and its tools as subcommands.
#include <iostream>
#include <memory>

#include "app/autopilot/autopilot.h"
#include "app/command_line.h"
#include "app/game_install.h"
#include "platform/backend/app_host.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    wk::CommandLine cl = wk::ParseCommandLine(args);
    cl.options.programVersion = wk::ProgramVersion();
    switch (cl.action) {
        case wk::CommandLine::Action::Help:
            wk::PrintUsage(std::cout);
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
