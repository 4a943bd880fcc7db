/*
 * Binds the player's options to the command line, then plays the game inside `Run`.
 */
#include "app/command_line.h"
#include "app/frame_loop.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine("vireluna", "An adventure and farming game.");
  app::Options options;
  options.AddTo(commandLine);
  return commandLine.Run(argc, argv, [&] { app::PlayInRealTime(options); });
}
