// popfall_demo: the engine's demo scene in a window, or headless for a number of frames.
#include <CLI/CLI.hpp>

#include "engine/Platform/Application.h"
#include "examples/demo/DemoScene.h"

int main(int argc, char** argv) {
  Engine::ApplicationOptions options;
  options.title = "Popfall demo";

  CLI::App cli{"The engine demo: balls through pegs with trails, sparks and clicks, and a button."};
  cli.add_flag("--headless", options.headless, "No window and no audio device; fixed 1/60 s frames");
  // The range check turns zero and negative counts into a parse error.
  cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::Range(1L, 1'000'000'000L));
  cli.add_option("--screenshot", options.screenshotPath, "Write the last frame as PNG");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // A call for help is itself a kind of ParseError, so it is caught first; otherwise --help
    // would end with status 2.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; its own code is dropped for a fixed 2.
    cli.exit(e);
    return 2;
  }

  Engine::Application app(options);
  return app.Run(Demo::BuildDemoScene);
}
