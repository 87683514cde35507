/*
 * Keeps user settings in a settings store under a key path, opening it on the first read or write
 * and syncing and closing it when the key changes or the object is destroyed. While open, the
 * store's history list of HistoryCount texts is held in memory; SetHistory changes only that copy,
 * and the copy is written back in the destructor. Every write is synced at once. Integer and
 * boolean reads throw platform::Error for a missing or unparsable value, and each read has an
 * overload that returns a default instead. The main window's state and bounds are stored and
 * restored through these reads and writes.
 */
#include "framework/registry.h"

#include "framework/textrules.h"
#include "platform/exception.h"
#include "platform/windowplacement.h"

#include <QSettings>

namespace {

QString HistoryName(int pIndex)
{
    return QStringLiteral("History ") + QString::number(pIndex);
}

const QString kStateName = QStringLiteral("Main Window State");
const QString kTopName = QStringLiteral("Main Window Top");
const QString kLeftName = QStringLiteral("Main Window Left");
const QString kWidthName = QStringLiteral("Main Window Width");
const QString kHeightName = QStringLiteral("Main Window Height");
const QString kNormal = QStringLiteral("Normal");
const QString kMaximized = QStringLiteral("Maximized");

// The key path below the user's root, with either separator, names one settings file in the
// user's configuration folder (sub-keys become sub-folders).
QString SettingsPath(const QString &pKey)
{
    // For example "\Software\App\" becomes "Software/App".
    QString path = pKey;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

TPexRegistry::TPexRegistry(QObject *pOwner)
    : QObject(pOwner)
{
}

TPexRegistry::~TPexRegistry()
{
    // The history reaches the store only here, and only while it is open.
    if (iIsOpen) {
        for (int i = 0; i < HistoryCount; ++i)
            iRegistry->setValue(HistoryName(i), iHistory[i]);
    }
    // Close syncs, so the history written above reaches the file.
    Close();
}

void TPexRegistry::SetKey(const QString &pKey)
{
    // Once closed, the next read or write reopens the store under the new key.
    Close();
    iKey = pKey;
}

void TPexRegistry::Open()
{
    if (iIsOpen)
        return;
    // A key that cannot be opened is not reported: reads then find nothing and writes are lost.
    iRegistry = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, SettingsPath(iKey));
    // A missing entry reads as empty text.
    for (int i = 0; i < HistoryCount; ++i)
        iHistory[i] = iRegistry->value(HistoryName(i)).toString();
    iIsOpen = true;
}

void TPexRegistry::Close()
{
    if (!iIsOpen)
        return;
    iRegistry->sync();
    iRegistry.reset();
    iIsOpen = false;
}

QString TPexRegistry::History(int pIndex)
{
    Open();
    // The list-index error of the child lists, without making the store depend on the tree.
    if (pIndex < 0 || pIndex >= HistoryCount)
        throw platform::Error(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
    return iHistory[std::size_t(pIndex)];
}

void TPexRegistry::SetHistory(const QString &NewVal)
{
    Open();
    // Moves NewVal to the front and shifts the others down until its old slot. With [A,B,C,D] and
    // C: slot 0 gets C, slot 1 gets A, slot 2 gets B and the loop stops, giving [C,A,B,D]. A new
    // text shifts every slot and drops the last one.
    QString carry = NewVal;
    for (QString &slot : iHistory) {
        QString old = slot;
        slot = carry;
        if (old == NewVal)
            break;
        carry = old;
    }
}

void TPexRegistry::WriteBoolean(const QString &pName, bool NewVal)
{
    WriteInteger(pName, NewVal ? 1 : 0);
}

void TPexRegistry::WriteInteger(const QString &pName, int NewVal)
{
    Open();
    iRegistry->setValue(pName, NewVal);
    iRegistry->sync();
}

void TPexRegistry::WriteString(const QString &pName, const QString &NewVal)
{
    Open();
    iRegistry->setValue(pName, NewVal);
    iRegistry->sync();
}

int TPexRegistry::ReadInteger(const QString &pName)
{
    Open();
    const QVariant value = iRegistry->value(pName);
    if (!value.isValid())
        throw platform::Error(QStringLiteral("Failed to get data for '%1'").arg(pName));
    // An integer value is returned as it is. A text value is parsed, and a parse error is caught
    // so that it becomes the "Invalid data type" error. Any other type also ends in that error.
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    try {
        if (value.typeId() == QMetaType::QString)
            return StrToInt(value.toString());
    } catch (const platform::Error &) {
    }
    throw platform::Error(QStringLiteral("Invalid data type for '%1'").arg(pName));
}

int TPexRegistry::ReadInteger(const QString &pName, int DefaultValue)
{
    try {
        return ReadInteger(pName);
    } catch (const platform::Error &) {
        return DefaultValue;
    }
}

bool TPexRegistry::ReadBoolean(const QString &pName)
{
    // Any nonzero value counts as true, so a stored 2 reads as true.
    return ReadInteger(pName) != 0;
}

bool TPexRegistry::ReadBoolean(const QString &pName, bool DefaultValue)
{
    try {
        return ReadBoolean(pName);
    } catch (const platform::Error &) {
        return DefaultValue;
    }
}

QString TPexRegistry::ReadString(const QString &pName)
{
    Open();
    // Settings files keep no value types, so every stored value has a text form.
    return iRegistry->value(pName).toString();
}

QString TPexRegistry::ReadString(const QString &pName, const QString &DefaultValue)
{
    // The ReadString shown here returns empty text for a missing name, so DefaultValue comes back
    // only when a platform::Error escapes it.
    try {
        return ReadString(pName);
    } catch (const platform::Error &) {
        return DefaultValue;
    }
}

void TPexRegistry::StoreMainWindowParms(platform::WindowPlacement *pMainWindow)
{
    if (!pMainWindow)
        return;
    switch (pMainWindow->State()) {
    case platform::WindowState::Normal:
        WriteString(kStateName, kNormal);
        WriteInteger(kTopName, pMainWindow->Top());
        WriteInteger(kLeftName, pMainWindow->Left());
        WriteInteger(kWidthName, pMainWindow->Width());
        WriteInteger(kHeightName, pMainWindow->Height());
        break;
    // Only the state is written, so the bounds from the last normal window stay stored.
    case platform::WindowState::Maximized:
        WriteString(kStateName, kMaximized);
        break;
    case platform::WindowState::Minimized:
        // A minimized window leaves every stored value as it was.
        break;
    }
}

void TPexRegistry::RestoreMainWindowParms(platform::WindowPlacement *pMainWindow)
{
    if (!pMainWindow)
        return;
    bool placed = false;
    // A missing or unreadable value ends the restoring, keeping what was applied before it.
    try {
        const QString state = ReadString(kStateName);
        // Any other state, such as the empty text of a missing one, leaves the window untouched.
        if (state == kMaximized) {
            pMainWindow->SetState(platform::WindowState::Maximized);
        } else if (state == kNormal) {
            pMainWindow->SetState(platform::WindowState::Normal);
            // This is set before the bounds are read, so a read that fails partway still keeps the
            // window on screen.
            placed = true;
            pMainWindow->SetTop(ReadInteger(kTopName));
            pMainWindow->SetLeft(ReadInteger(kLeftName));
            pMainWindow->SetWidth(ReadInteger(kWidthName));
            pMainWindow->SetHeight(ReadInteger(kHeightName));
        }
    } catch (const platform::Error &) {
    }
    // What was applied may put the window off the screens of today.
    if (placed)
        pMainWindow->KeepOnScreen();
}
