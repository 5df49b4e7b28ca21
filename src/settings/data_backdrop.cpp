/*
 * Keeps the lists of built-in and player backdrops and imports new pictures. Awake fills the
 * built-in lists, then makes the picture folder and lists its files. AddPlayerPicture checks a
 * file from the cheapest test to the dearest before copying it, but leaves dataPathBackdrop alone,
 * so RefreshBGData must run afterwards for the new picture to be listed. Without a data path, no
 * folder is made and the player list stays empty.
 */
#include "settings/data_backdrop.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/texture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void DataBackdrop::Awake() {
    sortedBackdrop = {"BG01", "BG02", "BG03", "BG32", "BG33", "BG34", "BG29", "BG30", "BG31"};
    inviteBackdrop = {"BG29", "BG30", "BG31"};
    resourcesBackdrop = platform::Engine::Current().GetResources().TextureNames(kResourceFolder);
    // The folder is made before it is listed, so that a first run finds an empty folder rather
    // than an error.
    CreateBGDataPath();
    RefreshBGData();
}

std::string DataBackdrop::GetBGDataPath() const {
    return platform::Engine::Current().Options().dataPath + "/BG";
}

void DataBackdrop::CreateBGDataPath() const {
    if (platform::Engine::Current().Options().dataPath.empty()) {
        return;
    }
    std::error_code ec;
    fs::create_directories(GetBGDataPath(), ec);
    if (ec) {
        platform::Log::Warning("[DataBackdrop] the picture folder could not be made: " + ec.message());
    }
}

void DataBackdrop::RefreshBGData() {
    dataPathBackdrop.clear();
    if (platform::Engine::Current().Options().dataPath.empty()) {
        return;
    }
    std::error_code ec;
    // The error-code overloads keep a missing or unreadable folder from throwing: the loop ends
    // and the files found so far remain. A failed check on a single entry only skips it, since
    // increment sets ec afresh.
    for (fs::directory_iterator it(GetBGDataPath(), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            dataPathBackdrop.push_back(it->path().string());
        }
    }
    // Directory iteration has no specified order.
    std::sort(dataPathBackdrop.begin(), dataPathBackdrop.end());
}

bool DataBackdrop::IsInResource(const std::string& textureName) const {
    return std::find(resourcesBackdrop.begin(), resourcesBackdrop.end(), textureName) !=
           resourcesBackdrop.end();
}

// Positions count from zero: "BG32" gives 3, and a player's file path gives -1.
int DataBackdrop::IndexOfSortedList(const std::string& textureName) const {
    const auto it = std::find(sortedBackdrop.begin(), sortedBackdrop.end(), textureName);
    return it == sortedBackdrop.end() ? -1 : static_cast<int>(it - sortedBackdrop.begin());
}

bool DataBackdrop::IsInInviteLockList(const std::string& textureName) const {
    return std::find(inviteBackdrop.begin(), inviteBackdrop.end(), textureName) != inviteBackdrop.end();
}

DataBackdrop::AddResult DataBackdrop::AddPlayerPicture(const std::string& path, std::string* copiedTo) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || !fs::is_regular_file(path, ec)) {
        platform::Log::Warning("[DataBackdrop] the dropped file cannot be read: " + path);
        return AddResult::unreadable;
    }
    // Tested before reading, so a file over 32 MiB (33554432 bytes) is never loaded into memory.
    if (size > static_cast<std::uintmax_t>(kMaxPlayerFileBytes)) {
        platform::Log::Warning("[DataBackdrop] the dropped file is too large for a backdrop: " + path);
        return AddResult::tooLarge;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without end-of-file, and is caught
    // here.
    if (!in.good() && !in.eof()) {
        platform::Log::Warning("[DataBackdrop] the dropped file cannot be read: " + path);
        return AddResult::unreadable;
    }
    // The engine's decoder takes only PNG and JPEG and refuses pictures beyond its own size limits, so a
    // hostile header cannot make it allocate without bound; the decoded size is then held to the smaller
    // limit of a backdrop.
    const auto texture = platform::Engine::Current().GetBackend().DecodeImage(bytes, path);
    if (!texture) {
        platform::Log::Warning("[DataBackdrop] the dropped file is not a picture the game can show: " + path);
        return AddResult::notAPicture;
    }
    // Widened to 64 bits before multiplying, so the product cannot overflow. Exactly 4096 x 4096
    // passes; 4096 x 4097 does not.
    if (static_cast<std::int64_t>(texture->Width()) * texture->Height() > kMaxPlayerPixels) {
        platform::Log::Warning("[DataBackdrop] the dropped picture has too many pixels for a backdrop: " +
                               path);
        return AddResult::tooLarge;
    }
    CreateBGDataPath();
    const fs::path source(path);
    const std::string stem = source.stem().string().empty() ? "picture" : source.stem().string();
    const std::string extension = source.extension().string();
    fs::path target = fs::path(GetBGDataPath()) / (stem + extension);
    // Numbering starts at 2: if "sky.png" is taken, "sky-2.png" is tried, then "sky-3.png", so an
    // earlier picture is not overwritten.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = fs::path(GetBGDataPath()) / (stem + "-" + std::to_string(n) + extension);
    }
    // The bytes that were checked are the ones written, whatever happens to the dropped file meanwhile.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, because buffered bytes may fail only when flushed, as on a full disk.
    // The partial file is then removed so that it is not listed as a picture.
    if (!out) {
        platform::Log::Warning("[DataBackdrop] the picture could not be copied into the picture folder");
        fs::remove(target, ec);
        return AddResult::notCopied;
    }
    if (copiedTo != nullptr) {
        *copiedTo = target.string();
    }
    return AddResult::added;
}
