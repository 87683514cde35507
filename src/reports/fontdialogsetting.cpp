/*
 * Runs a font dialog seeded with Font and keeps the chosen font only when the dialog is accepted.
 */
#include "reports/fontdialogsetting.h"

TFontDialogSetting::TFontDialogSetting(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

bool TFontDialogSetting::Execute()
{
    const platform::FontDialogResult result = platform::dialogs().font(Font);
    if (result.accepted)
        Font = result.font;
    return result.accepted;
}
