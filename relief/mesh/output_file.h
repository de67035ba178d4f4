// Output files of the mesh writers. Each is written under a fresh temporary name in the target's folder
// and renamed over the target once complete: a link already at the target is replaced, not followed, so
// nothing outside the folder is touched, and a failed write leaves nothing under the target's name. A
// device or a pipe already at the target is written in place, as before.
#ifndef RELIEF_MESH_OUTPUT_FILE_H
#define RELIEF_MESH_OUTPUT_FILE_H

#include <fstream>
#include <string>

// The temporary name behind an output file: made with O_CREAT | O_EXCL and mode 0644 (less the umask), removed unless
// the file is committed.
class OutputName {
public:
    OutputName() = default;
    OutputName(const OutputName &) = delete;
    OutputName &operator=(const OutputName &) = delete;
    ~OutputName();

    // Creates the temporary beside `target`; the open descriptor, or -1 when none could be made. The
    // platform's fault point "open" can make it fail, as a full disk or a missing permission would.
    int create(const std::string &target);
    // Renames the temporary over the target; false (the temporary removed) when that fails.
    bool commit();
    // What is being written: the temporary, or the target itself when that is a device or a pipe.
    const std::string &path() const { return temporary_.empty() ? target_ : temporary_; }

private:
    std::string target_;
    std::string temporary_;
};

// A stream writing an output file, with the stream number format.
class OutputFile : public std::ofstream {
public:
    OutputName name;
};

// Opens `path` for writing through a fresh temporary beside it.
bool OpenOutputFile(OutputFile &file, const std::string &path, std::ios_base::openmode mode = std::ios_base::out);

// Closes the stream and, when every write and the close succeeded, puts the file at its path; false
// otherwise, with nothing left under the path's name.
bool CloseOutputFile(OutputFile &file);

#endif
