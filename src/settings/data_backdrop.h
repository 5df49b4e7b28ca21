#pragma once

#include "core/singleton.h"

#include <cstdint>
#include <string>
#include <vector>

// The backdrops a player can choose: the built-in pictures with their display order and invite locks, and
// the player's own pictures in the "BG" folder of the data folder.
class DataBackdrop : public Singleton<DataBackdrop> {
public:
    // The built-in backdrops are the textures of this folder.
    static constexpr const char* kResourceFolder = "Textures/UI/BG";
    // A player's picture may hold at most this many pixels (a 4096 x 4096 square), and its file at most
    // this many bytes.
    static constexpr std::int64_t kMaxPlayerPixels = 4096LL * 4096LL;
    static constexpr std::int64_t kMaxPlayerFileBytes = 32LL << 20;

    // The display order of the first built-in backdrops.
    std::vector<std::string> sortedBackdrop;
    // Built-in backdrops locked until the player invites.
    std::vector<std::string> inviteBackdrop;
    // Every built-in backdrop's name.
    std::vector<std::string> resourcesBackdrop;
    // Full file names of the player's pictures, in folder order.
    std::vector<std::string> dataPathBackdrop;

    // The player's picture folder: the data folder followed by "/BG".
    std::string GetBGDataPath() const;
    // Creates the folder when it is missing.
    void CreateBGDataPath() const;
    // Lists the files directly in the folder again (names sorted, so the order is the same on every run).
    void RefreshBGData();
    // Whether a name is a built-in backdrop (otherwise it is a file path).
    bool IsInResource(const std::string& textureName) const;
    int GetSortedCount() const { return static_cast<int>(sortedBackdrop.size()); }
    // The position of a name in the display order, or -1.
    int IndexOfSortedList(const std::string& textureName) const;
    bool IsInInviteLockList(const std::string& textureName) const;

    // Why a file was not taken as a player's picture.
    enum class AddResult { added, unreadable, notAPicture, tooLarge, notCopied };
    // Checks a file (a PNG or JPEG that decodes within the limits) and copies it into the picture folder
    // under a name not yet taken; on success copiedTo (when given) receives the new file's full name.
    AddResult AddPlayerPicture(const std::string& path, std::string* copiedTo = nullptr);

protected:
    void Awake() override;
};
