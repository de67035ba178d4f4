// Output files of the mesh writers.
#ifndef RELIEF_MESH_OUTPUT_FILE_H
#define RELIEF_MESH_OUTPUT_FILE_H

#include <fstream>
#include <string>

// Opens `path` for writing, created or truncated, with the stream number format. The platform's
// fault point "open" can make it fail, as a full disk or a missing permission would.
bool OpenOutputFile(std::ofstream &stream, const std::string &path, std::ios_base::openmode mode = std::ios_base::out);

// Closes the stream; false when any write or the close failed.
bool CloseOutputFile(std::ofstream &stream);

#endif
