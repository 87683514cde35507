#pragma once

#include "framework/fileproperty.h"

// The file property of the program's own definition file, named "Cfg". Given no name it reads
// the file beside the executable; a missing file is no error.
class tPexCfgFile : public tPexFileProperty
{
public:
    tPexCfgFile();

    // The executable's full name with its extension replaced by ".cfg".
    static QString DefaultFileName();

    using tPexFileProperty::Load;
    // The tree is clean afterwards in every case. With an empty name and no file beside the
    // executable, FileName becomes that name, the tree is left as it is and the answer is True.
    bool Load(const QString &pFileName) override;
};
