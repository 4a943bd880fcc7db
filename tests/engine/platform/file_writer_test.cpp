/*
 * Checks a writer that takes whole texts for paths and brings them to disk while the caller goes
 * on. Write returns a ticket, Finish waits for what is pending, and LastOutcome then gives the
 * ticket and any failure of the last write to a path. Files are read back only after Finish or
 * after the writer is destroyed.
 */
#include "engine/platform/file_writer.h"

#include <gmock/gmock.h>

#include "engine/base/temporary_folder.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(FileWriter, WritesTheLatestTextOfEachFileAndTellsWhichOneArrived) {
  const TemporaryFolder folder;
  const std::filesystem::path game = folder.Path() / "Game.txt",
                              other = folder.Path() / "Other.txt";
  FileWriter writer;
  std::uint64_t lastOfGame = 0;
  for (int number = 0; number < 200; ++number) {
    // Long enough that a write is often under way when the next text comes.
    lastOfGame = writer.Write(game, std::string(20000, static_cast<char>('a' + number % 26)));
    if (number % 50 == 0) writer.Write(other, fmt::format("other {}", number));
  }
  writer.Finish();

  // The last number is 199 and 199 % 26 = 17, so the file holds nothing but the letter 'r'.
  EXPECT_EQ(ReadFile(game), std::string(20000, 'a' + 199 % 26));
  // Written at 0, 50, 100 and 150, between many texts for the other file, which must not push it
  // out.
  EXPECT_EQ(ReadFile(other), "other 150");
  const std::optional<FileWriter::Outcome> outcome = writer.LastOutcome(game);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->ticket, lastOfGame);
  EXPECT_FALSE(outcome->failure);
  // A path that was never written has no outcome at all, which differs from an outcome with a
  // failure.
  EXPECT_FALSE(writer.LastOutcome(folder.Path() / "Never.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Game.txt.new"));
}

TEST(FileWriter, AFailedWriteIsToldAndTheNextOneStillArrives) {
  const TemporaryFolder folder;
  const std::filesystem::path blocked = folder.Path() / "Blocked";
  WriteFileAtomically(blocked, "a file where a folder should be");
  FileWriter writer;
  // The parent of this path is a plain file, so no file can be created under it.
  const std::uint64_t ticket = writer.Write(blocked / "Game.txt", "lost");
  writer.Finish();
  const std::optional<FileWriter::Outcome> failed = writer.LastOutcome(blocked / "Game.txt");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->ticket, ticket);
  EXPECT_THAT(failed->failure, Optional(HasSubstr("Game.txt")));

  writer.Write(folder.Path() / "Game.txt", "kept");
  writer.Finish();
  EXPECT_EQ(ReadFile(folder.Path() / "Game.txt"), "kept");
}

TEST(FileWriter, WhatWaitsIsWrittenBeforeTheWriterGoes) {
  const TemporaryFolder folder;
  {
    // Nothing calls Finish here, so the destructor has to write what still waits. The folder is
    // declared outside the block and outlives the writer.
    FileWriter writer;
    for (int number = 0; number <= 20; ++number) {
      writer.Write(folder.Path() / "Game.txt", std::to_string(number));
    }
  }
  EXPECT_EQ(ReadFile(folder.Path() / "Game.txt"), "20");
}

}  // namespace
}  // namespace engine
