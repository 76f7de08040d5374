#include "encoder/GifWriter.h"
#include "encoder/LzwPass.h"

#include <gif_lib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vgif {

GifskiError errorFromErrno(int error)
{
    switch (error) {
    case EACCES: case EPERM: case EROFS: return GIFSKI_PERMISSION_DENIED;
    case ENOENT: case ENOTDIR: return GIFSKI_NOT_FOUND;
    case ENOSPC: case EDQUOT: case EFBIG: return GIFSKI_NO_SPACE;
    case ENOMEM: return GIFSKI_OUT_OF_MEMORY;
    default: return GIFSKI_IO;
    }
}

namespace {

// The entries of a GIF colour table for `entries` colours: a power of two.
int tableSizeFor(int entries)
{
    int size = 2;
    while (size < entries)
        size <<= 1;
    return size;
}

// The longest file name the folder takes.
size_t nameMax(const std::string &folder)
{
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? size_t(max) : 255;
}

// A hidden name beside the destination for the file until it is complete. The destination's
// name is shortened in it so that the whole name always fits the folder's limit.
std::string temporaryName(const std::string &folder, const std::string &base, std::mt19937_64 &rng)
{
    char suffix[32];
    const int suffixLength = std::snprintf(suffix, sizeof suffix, ".%012llx.part",
                                           static_cast<unsigned long long>(rng() & 0xffffffffffffULL));
    const size_t room = nameMax(folder) - 1 - size_t(suffixLength);
    return folder + "/." + base.substr(0, std::min(base.size(), room)) + suffix;
}

// A link in a sticky folder that anyone may write to (such as /tmp) is followed only when it is
// the user's own or the folder owner's, the rule the kernel applies to the links it follows
// there: otherwise another user could point the name at a file of this user's and have it
// replaced.
bool mayFollow(const std::string &link, const struct stat &linkStat)
{
    const size_t slash = link.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0 ? std::string("/") : link.substr(0, slash);
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0)
        return false;
    const bool shared = (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == st.st_uid;
}

// Where a destination that is a symbolic link really points, as a path of its own: the file is
// written there and the link stays. Links to links are followed; a loop gives the path itself.
// False for a link that may not be followed.
bool linkTarget(std::string &path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        if (!mayFollow(path, st))
            return false;
        std::string target(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
        if (n <= 0 || size_t(n) >= target.size())
            return true;
        target.resize(size_t(n));
        if (target[0] != '/') {
            const size_t slash = path.rfind('/');
            if (slash != std::string::npos)
                target = path.substr(0, slash + 1) + target;
        }
        path = target;
    }
    return true;
}

std::mt19937_64 seededGenerator()
{
    return std::mt19937_64(std::random_device{}()
                           ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

} // namespace

GifWriter::GifWriter(int screenWidth, int screenHeight, int loops)
    : width(screenWidth), height(screenHeight), repeat(loops)
{
}

GifWriter::~GifWriter()
{
    discard();
}

GifskiError GifWriter::open(const std::string &dest)
{
    if (fd >= 0)
        return GIFSKI_INVALID_STATE;
    if (dest.empty() || dest.back() == '/')
        return GIFSKI_INVALID_INPUT;
    struct stat st;
    if (::stat(dest.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return GIFSKI_INVALID_INPUT;
    destination = dest;
    if (!linkTarget(destination))
        return GIFSKI_FOREIGN_LINK;
    const size_t slash = destination.rfind('/');
    folder = slash == std::string::npos ? std::string(".")
           : slash == 0 ? std::string("/") : destination.substr(0, slash);
    baseName = slash == std::string::npos ? destination : destination.substr(slash + 1);
    // A name the folder cannot hold fails now, not after every frame has been encoded.
    if (baseName.empty() || baseName.size() > nameMax(folder))
        return GIFSKI_INVALID_INPUT;
    // A file that is replaced keeps its permissions.
    keepMode = ::stat(destination.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    existingMode = keepMode ? (st.st_mode & 07777) : 0;

    // The mode 0666 lets the umask give the file the permissions of any new file of the user.
    // An unnamed file needs /proc to be given its name at the end.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    else
        errno = EOPNOTSUPP;
    if (fd >= 0) {
        anonymous = true;
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        std::mt19937_64 rng = seededGenerator();
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            tempPath = temporaryName(folder, baseName, rng);
            fd = ::open(tempPath.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0)
            tempPath.clear();
    }
    if (fd < 0)
        return errorFromErrno(errno);
    buffer.reserve(1 << 18);
    return GIFSKI_OK;
}

int GifWriter::output(GifFileType *gif, const unsigned char *data, int size)
{
    GifWriter *self = static_cast<GifWriter *>(gif->UserData);
    if (self->ioError != GIFSKI_OK)
        return 0;
    self->buffer.insert(self->buffer.end(), data, data + size);
    if (self->buffer.size() >= (1 << 18) && self->flush() != GIFSKI_OK)
        return 0;
    return size;
}

GifskiError GifWriter::flush()
{
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t n = ::write(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ioError = errorFromErrno(errno);
            return ioError;
        }
        done += size_t(n);
    }
    buffer.clear();
    return GIFSKI_OK;
}

GifskiError GifWriter::startStream()
{
    int error = 0;
    gif = EGifOpen(this, &GifWriter::output, &error);
    if (!gif)
        return GIFSKI_GIF;
    EGifSetGifVersion(gif, true);
    GifColorType colours[256] = {};
    for (size_t i = 0; i < screenTable.size() && i < 256; ++i)
        colours[i] = GifColorType{screenTable[i].r, screenTable[i].g, screenTable[i].b};
    ColorMapObject *map = screenTable.empty()
        ? nullptr : GifMakeMapObject(tableSizeFor(int(screenTable.size())), colours);
    const int put = EGifPutScreenDesc(gif, width, height, 8, screenBackground, map);
    if (map)
        GifFreeMapObject(map);
    if (put == GIF_ERROR)
        return ioError != GIFSKI_OK ? ioError : GIFSKI_GIF;
    if (repeat >= 0) {
        const unsigned char loop[3] = {1, uint8_t(repeat & 0xff), uint8_t((repeat >> 8) & 0xff)};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
            || EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR
            || EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR
            || EGifPutExtensionTrailer(gif) == GIF_ERROR)
            return ioError != GIFSKI_OK ? ioError : GIFSKI_GIF;
    }
    return GIFSKI_OK;
}

namespace {

// GIF's LZW compression of `count` indices into data sub-blocks and their terminator, appended
// to `out`: with the full code table cleared or kept, whichever is smaller. The two passes run
// side by side, so that the processor overlaps their lookups. The cleared one starts a fresh
// table at pixel `restart` too, as the rewrite assumed (0: nowhere).
void compress(const uint8_t *indices, size_t count, int bits, size_t restart,
              std::vector<uint8_t> &out)
{
    LzwPass cleared(bits, false, count), kept(bits, true, count);
    if (count) {
        cleared.start(indices[0]);
        kept.start(indices[0]);
        for (size_t i = 1; i < count; ++i) {
            if (i == restart)
                cleared.restart(indices[i]);
            else
                cleared.feed(indices[i]);
            kept.feed(indices[i]);
        }
    }
    cleared.end(count > 0);
    kept.end(count > 0);
    // A table that never filled gives both the same bytes.
    (kept.tableFilled() && kept.size() < cleared.size() ? kept : cleared).appendTo(out);
}

void putWord(std::vector<uint8_t> &out, int v)
{
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

// One image's blocks (control extension, descriptor, local table when `table` is given, image
// data) into `out`. `tableSize` (a power of two) is the size of the table the image uses: its
// own or the screen's.
GifskiError putImage(const Rect &rect, const uint8_t *indices, const Rgba *table, int tableSize,
                     int transparent, int disposal, int delayCs, size_t restart,
                     std::vector<uint8_t> &out)
{
    out.clear();
    // Graphics control extension: disposal, delay, transparent index.
    out.push_back(0x21);
    out.push_back(0xf9);
    out.push_back(4);
    out.push_back(uint8_t((disposal & 7) << 2 | (transparent >= 0 ? 1 : 0)));
    putWord(out, delayCs);
    out.push_back(uint8_t(transparent >= 0 ? transparent : 0));
    out.push_back(0);
    // Image descriptor and local table.
    out.push_back(0x2c);
    putWord(out, rect.x);
    putWord(out, rect.y);
    putWord(out, rect.w);
    putWord(out, rect.h);
    int tableBits = 1;  // the table holds 2 ^ tableBits entries
    while ((1 << tableBits) < tableSize)
        ++tableBits;
    if (table) {
        out.push_back(uint8_t(0x80 | (tableBits - 1)));
        for (int i = 0; i < (1 << tableBits); ++i) {
            const Rgba c = i < tableSize ? table[i] : Rgba{};
            out.push_back(c.r);
            out.push_back(c.g);
            out.push_back(c.b);
        }
    } else {
        out.push_back(0);
    }
    // The full code table kept or cleared, whichever is smaller.
    const size_t count = size_t(rect.w) * rect.h;
    compress(indices, count, GifWriter::codeSizeFor(tableSize), restart, out);
    return GIFSKI_OK;
}

} // namespace

int GifWriter::codeSizeFor(int entries)
{
    int bits = 2;
    while ((1 << bits) < entries)
        ++bits;
    return bits;
}

GifskiError GifWriter::encodeFrame(int width, int height, const Rect &rect, const uint8_t *indices,
                                   const std::vector<Rgba> &palette, int transparent, int disposal,
                                   int delayCs, const std::vector<Rgba> *screenTable,
                                   int screenTransparent, std::vector<uint8_t> &out,
                                   size_t restart)
{
    // A table past 256 entries, or an index outside it, is a file no reader takes: refuse it.
    if (palette.empty() || palette.size() > 256 || transparent < 0
        || transparent >= int(palette.size()) || rect.empty() || rect.x < 0 || rect.y < 0
        || rect.x + rect.w > width || rect.y + rect.h > height)
        return GIFSKI_GIF;
    if (screenTable && (screenTable->empty() || screenTable->size() > 256 || screenTransparent < 0
                        || screenTransparent >= int(screenTable->size())))
        return GIFSKI_GIF;
    const size_t count = size_t(rect.w) * rect.h;
    size_t uses[256] = {};
    for (size_t i = 0; i < count; ++i)
        ++uses[indices[i]];
    for (size_t i = palette.size(); i < 256; ++i)
        if (uses[i])
            return GIFSKI_GIF;

    // A local table of only the entries in use, in their order: a smaller table means shorter
    // codes. The transparent entry stays in any case: readers show the area around the first
    // image in the colour of the screen's background, which is the transparent one.
    Rgba local[256];
    uint8_t toLocal[256] = {};
    int entries = 0, localTransparent = -1;
    for (int i = 0; i < int(palette.size()); ++i) {
        if (!uses[i] && i != transparent)
            continue;
        if (i == transparent)
            localTransparent = entries;
        toLocal[i] = uint8_t(entries);
        local[entries++] = palette[size_t(i)];
    }
    const int size = tableSizeFor(entries);
    for (int i = entries; i < size; ++i)
        local[i] = Rgba{};

    // Every colour in use found in the screen's table: the frame may do without a table of its
    // own, which pays when the table weighs more than the longer codes.
    uint8_t toScreen[256] = {};
    bool found = screenTable != nullptr, distinct = true;
    bool taken[256] = {};
    for (int i = 0; i < int(palette.size()) && found; ++i) {
        if (i == transparent) {
            toScreen[i] = uint8_t(screenTransparent);
            continue;
        }
        if (!uses[i])
            continue;
        found = false;
        for (int j = 0; j < int(screenTable->size()) && !found; ++j) {
            const Rgba &c = (*screenTable)[size_t(j)];
            if (j != screenTransparent && c.r == palette[size_t(i)].r
                && c.g == palette[size_t(i)].g && c.b == palette[size_t(i)].b) {
                toScreen[i] = uint8_t(j);
                found = true;
            }
        }
        distinct = distinct && !taken[toScreen[i]];
        taken[toScreen[i]] = true;
    }
    std::vector<uint8_t> mapped(count);
    const int screenSize = found ? tableSizeFor(int(screenTable->size())) : 0;
    // LZW gives codes of the same number and width to a stream whose symbols are only renamed,
    // so with codes as wide either way the screen's table wins by the bytes of the local one.
    // So it does where the local table would be one bit narrower and the screen's is as wide as
    // the frame's own palette, the width the rewrite shaped its strings for (see Encoder): a bit
    // less on the first codes after each clear pays less than the table's bytes, and the strings
    // no longer break where the rewrite made them. Measured on real clips and screen recordings:
    // the local table was never the smaller in 216 such frames, and on 2 CPUs a phone clip whose
    // frames are all such encodes 8 % faster.
    const bool oneBitNarrower = screenSize == 2 * size
                             && codeSizeFor(screenSize) == codeSizeFor(int(palette.size()));
    const bool localToo = !found || !distinct || (screenSize != size && !oneBitNarrower);
    if (localToo) {
        for (size_t i = 0; i < count; ++i)
            mapped[i] = toLocal[indices[i]];
        const GifskiError e = putImage(rect, mapped.data(), local, size, localTransparent,
                                       disposal, delayCs, restart, out);
        if (e != GIFSKI_OK || !found)
            return e;
    }
    for (size_t i = 0; i < count; ++i)
        mapped[i] = toScreen[indices[i]];
    std::vector<uint8_t> shared;
    const GifskiError e = putImage(rect, mapped.data(), nullptr, screenSize, screenTransparent,
                                   disposal, delayCs, restart, shared);
    if (e == GIFSKI_OK && (!localToo || shared.size() <= out.size()))
        out.swap(shared);
    return e;
}

GifskiError GifWriter::append(const std::vector<uint8_t> &frame)
{
    if (fd < 0)
        return GIFSKI_INVALID_STATE;
    if (ioError != GIFSKI_OK)
        return ioError;
    if (!gif) {
        const GifskiError e = startStream();
        if (e != GIFSKI_OK)
            return e;
    }
    // giflib keeps nothing between blocks, so the frame's bytes can go straight after its own.
    for (size_t done = 0; done < frame.size();) {
        const int n = int(std::min<size_t>(frame.size() - done, 1 << 20));
        if (output(gif, frame.data() + done, n) != n)
            return ioError != GIFSKI_OK ? ioError : GIFSKI_IO;
        done += size_t(n);
    }
    return GIFSKI_OK;
}

int GifWriter::openScratch() const
{
    int scratch = -1;
    if (!folder.empty())
        scratch = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (scratch < 0) {
        std::FILE *f = std::tmpfile();
        if (f) {
            scratch = ::dup(fileno(f));
            std::fclose(f);
        }
    }
    return scratch;
}

GifskiError GifWriter::commit()
{
    if (fd < 0 || !gif)
        return GIFSKI_INVALID_STATE;
    int error = 0;
    const int closed = EGifCloseFile(gif, &error);
    gif = nullptr;
    if (closed == GIF_ERROR || ioError != GIFSKI_OK) {
        const GifskiError e = ioError != GIFSKI_OK ? ioError : GIFSKI_GIF;
        discard();
        return e;
    }
    GifskiError e = flush();
    if (e == GIFSKI_OK && keepMode && ::fchmod(fd, mode_t(existingMode)) != 0)
        e = errorFromErrno(errno);
    if (e == GIFSKI_OK && ::fsync(fd) != 0)
        e = errorFromErrno(errno);
    if (e == GIFSKI_OK && anonymous) {
        // Give the unnamed file a hidden name beside the target, then rename it over the target.
        char procPath[64];
        std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
        std::mt19937_64 rng = seededGenerator();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = temporaryName(folder, baseName, rng);
            if (::linkat(AT_FDCWD, procPath, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                tempPath = name;
                break;
            }
            if (errno != EEXIST) {
                e = errorFromErrno(errno);
                break;
            }
        }
        if (e == GIFSKI_OK && tempPath.empty())
            e = GIFSKI_IO;
    }
    if (::close(fd) != 0 && e == GIFSKI_OK)
        e = errorFromErrno(errno);
    fd = -1;
    if (e == GIFSKI_OK && ::rename(tempPath.c_str(), destination.c_str()) != 0)
        e = errorFromErrno(errno);
    if (e != GIFSKI_OK) {
        if (!tempPath.empty())
            ::unlink(tempPath.c_str());
    }
    tempPath.clear();
    return e;
}

void GifWriter::discard()
{
    if (gif) {
        int error = 0;
        ioError = GIFSKI_ABORTED;  // nothing more reaches the file
        EGifCloseFile(gif, &error);
        gif = nullptr;
    }
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tempPath.empty()) {
        ::unlink(tempPath.c_str());
        tempPath.clear();
    }
    buffer.clear();
}

} // namespace vgif
