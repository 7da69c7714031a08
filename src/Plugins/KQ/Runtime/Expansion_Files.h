#pragma once
// Base64 text, files and folders, asset paths, waiting on a condition and starting a desktop
// program, of Expansion.
#include <functional>
#include <string>

#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"

namespace KQ::Expansion {

// Base64 (standard alphabet, padded, no line breaks)
/// The UTF-8 bytes of data, encoded.
std::string Base64Encode(const std::string& data);
/// The decoded bytes as text. Throws FormatException for text that is not Base64.
std::string Base64Decode(const std::string& data);

// files and folders (these throw std::filesystem::filesystem_error on the file system's errors)
/// Removes the folder at path (it must be empty), then the file at path; nothing when neither exists.
void DeleteAtPath(const std::string& path);
/// Leaves an empty folder at path, removing whatever folder was there with its content.
void CreateNewDirectory(const std::string& path);
/// Copies the whole tree of sourcePath to destPath, which must be absent or an empty folder.
void ReplaceDirectory(const std::string& sourcePath, const std::string& destPath);
/// Placeholders: Save does nothing and Load returns the empty text.
void Save(const std::string& path, const std::string& data);
std::string Load(const std::string& path);
/// "jar:file:" + the application's data path + "!/assets/": the assets inside the installed package.
std::string DataPath();
std::string StreamingAssetsPath();

// waiting
/// Awaits the factory's answer until it is true (or the token is cancelled), waiting 100 ms of game
/// time between answers. A cancellation during a wait ends it with OperationCanceledException.
Engine::Task<> WaitUntilAsync(std::function<Engine::Task<bool>()> factory,
                              Engine::CancellationToken cancellationToken = {});

/// Starts exactly path/exeName (no shell) in the folder path, writes arguments as one line to its
/// standard input, logs its output ("Output: ") and error text ("Error: "), and waits for it to
/// exit. Every failure is logged ("启动exe失败: ") and the task completes normally. Desktop only;
/// blocks the frame while it reads and waits.
Engine::Task<> RunProcess(const std::string& path, const std::string& exeName, const std::string& arguments = "");

}  // namespace KQ::Expansion
