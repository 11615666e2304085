// Where slimes, their icons and pictures are kept. "Persistent" is the writable folder and "streaming assets" the
// packaged one. Names are used as given: whoever takes one from outside checks it first.
#pragma once

#include <string>

namespace vantro {

// How the name of every slime that the player made or received begins.
constexpr char userSlimePrefix[] = "__user_";
// Of the writable folder.
constexpr char slimeFolder[] = "Slimes";
constexpr char iconFolder[] = "Icons";
constexpr char userSlimeListPath[] = "glimvatraw/Configs/SlimeListConfig_User.json";

std::string GetPersistentDataPath4SlimeData(const std::string& fname);
std::string GetStreamingAssetsPath4SlimeData(const std::string& fname);
std::string GetPersistentDataPath4SlimeJson(const std::string& fname);
std::string GetStreamingAssetsPath4SlimeJson(const std::string& fname);
std::string GetPersistentDataPath4SlimeIcon(const std::string& fname);
std::string GetStreamingAssetsPath4SlimeIcon(const std::string& fname);
std::string GetPersistentDataPathUserJson();

// The writable copy if there is one (and the editor's edit mode is off), else the packaged path, untested.
std::string CheckFileName(const std::string& relativePath);
// As `CheckFileName` for a ".png" or ".jpg". Any other path is tried with both endings; empty if there is no such file.
std::string CheckPicturePath(const std::string& relativePath);

// Makes the folder that the file `path` is to be in.
void CheckDirectory(const std::string& path);

// Deletes every preference and every file of the player.
void ResetApp();

}  // namespace vantro
