// Writing the player's files. Every call that changes the disk goes through
// these routines, so that a save can be stopped at any single one of them.
#pragma once
#include <string>

enum FileCall { FILE_OPEN, FILE_WRITE, FILE_SYNC, FILE_CLOSE, FILE_RENAME, FILE_SYNC_FOLDER, FILE_REMOVE };

// Called before every file call with the path it acts on. A non-zero result
// is an errno value: the call then fails with it and leaves the disk as it
// was. Null in the game; tests set it to stop or break a save.
extern int (*fileCallHook)(FileCall call, const char* path);

// Creates or truncates the file, writes all of data, flushes it to the disk
// and closes it. False on any failure (errno tells which); the file may then
// hold part of the data.
bool writeFileDurably(const char* path, const std::string& data);
bool renameFile(const char* from, const char* to);
bool removeFile(const char* path);  // true also when there was nothing to remove
// Makes the folder holding path remember its new and renamed entries.
bool syncFolderOf(const char* path);

// One file replaced as a whole: data goes to "<path>.tmp", which is flushed,
// renamed over path, and the folder synced. Whatever stops it, path holds
// either its old or its new content. The temporary is removed on failure.
bool replaceFileDurably(const char* path, const std::string& data);
