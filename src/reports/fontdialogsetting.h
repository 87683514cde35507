#pragma once

#include "platform/dialogservice.h"

#include <QObject>

// A font dialog as a form keeps one: the font it was last given or chose, which the form's
// settings store remembers under the dialog's name.
class TFontDialogSetting : public QObject
{
    Q_OBJECT

public:
    explicit TFontDialogSetting(const QString &name, QObject *parent);

    platform::FontDescription Font;

    // Runs the font dialog on Font; true when a font was chosen.
    bool Execute();
};
