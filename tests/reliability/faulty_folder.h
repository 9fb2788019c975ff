#pragma once
// A folder that fails the way a phone's storage does: read-only, or full. Root (whom file permissions do not
// stop) gets a small tmpfs it can remount read-only or fill; anyone else gets permissions for read-only and no
// disk-full folder. A test that cannot have the folder it needs skips with the reason.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace wk::test {

class FaultyFolder {
public:
    explicit FaultyFolder(const std::string& size = "1m") {
        if (geteuid() == 0) {
            const std::string options = "size=" + size + ",mode=0755";
            mounted_ = mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
            if (!mounted_) why_ = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
        }
    }
    ~FaultyFolder() {
        for (const auto& file : boundFiles_) umount2(file.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
    }
    FaultyFolder(const FaultyFolder&) = delete;
    FaultyFolder& operator=(const FaultyFolder&) = delete;

    std::string File(const std::string& name) const { return folder_.File(name); }

    // Makes the folder and everything in it read-only; empty on success, else why not.
    std::string MakeReadOnly() {
        if (mounted_) {
            if (mount(nullptr, folder_.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) return {};
            return std::string("cannot remount the tmpfs read-only: ") + std::strerror(errno);
        }
        if (geteuid() == 0) return why_;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
        std::filesystem::permissions(folder_.Path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        return {};
    }

    // Makes one file read-only in a folder that stays writable (a save the medium will not let the game change,
    // while its companions can still be made); empty on success, else why not.
    std::string MakeFileReadOnly(const std::string& name) {
        const std::string file = folder_.File(name);
        if (geteuid() != 0) {
            std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
            return {};
        }
        if (mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return std::string("cannot bind the file over itself: ") + std::strerror(errno);
        boundFiles_.push_back(file);
        if (mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return std::string("cannot make the bound file read-only: ") + std::strerror(errno);
        return {};
    }

    // Fills the folder's file system until no byte more fits; empty on success, else why not.
    std::string Fill() {
        if (!mounted_) return why_.empty() ? "only root can mount the small tmpfs a disk-full test needs" : why_;
        std::ofstream filler(folder_.File("filler"), std::ios::binary);
        const std::vector<char> block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
        // The last partial block: byte by byte until the disk refuses.
        filler.clear();
        while (filler.put('f') && filler.flush()) {}
        return {};
    }

    // Gives back the space Fill() took.
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(folder_.File("filler"), ignored);
    }

private:
    TempFolder folder_;
    bool mounted_ = false;
    std::string why_;
    std::vector<std::string> boundFiles_;
};

}  // namespace wk::test
