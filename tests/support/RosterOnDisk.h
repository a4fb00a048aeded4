#pragma once

#include "core/TextFiles.h"
#include "support/TestFolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace testing_support {

// The roster files of a folder as the file layer's tests see them: every name with its bytes, a
// null array for a file that does not exist.
using FilesOnDisk = QList<std::pair<QString, QByteArray>>;

// A roster before a save: three students, some files there, some not.
FilesOnDisk oldRoster();

// A save of every file of the roster, each holding "<word> <file name>".
QList<platform::TextFiles::ValueFile> rosterSave(const QString& word);
// The roster on disk after that save.
FilesOnDisk savedRoster(const QString& word);

// A class of two before a save: one name file there, one not.
FilesOnDisk smallRoster();
// A save of each of its files, each holding the word, and the files on disk after it.
QList<platform::TextFiles::ValueFile> smallSave(const QString& word);
FilesOnDisk smallSaved(const QString& word);

void writeFiles(const TestFolder& test, const FilesOnDisk& files);

// What the folder holds beside the file that saves take turns by, which stays.
QStringList filesIn(const TestFolder& test, const QString& folder = QString());

// The folder holds exactly these files, each with the bytes given: nothing of a save is left
// beside them.
void expectFiles(const TestFolder& test, const FilesOnDisk& files);

}  // namespace testing_support
