#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace loader_fuzz {

// The loaders read a named file, so every input goes through one file in a folder of the
// process's own, rewritten for each run; the name carries the extension the loader expects.
QString WriteInput(const uint8_t *pData, size_t pSize, const QString &pFileName);

} // namespace loader_fuzz
