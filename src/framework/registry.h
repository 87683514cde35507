#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QSettings;

namespace platform {
class WindowPlacement;
}

// The program's settings below the current user: the ten most recent file names, the main
// window's placement and single named values. The history is read on the first access, kept
// in memory and written back only when the store is destroyed.
class TPexRegistry : public QObject
{
    Q_OBJECT

public:
    static constexpr int HistoryCount = 10;

    explicit TPexRegistry(QObject *pOwner = nullptr);
    ~TPexRegistry() override;

    QString Key() const { return iKey; }
    void SetKey(const QString &pKey);

    // The settings object of the open key; null while the store is closed.
    QSettings *Registry() const { return iRegistry.get(); }

    void Open();
    void Close();
    bool IsOpen() const { return iIsOpen; }

    // An index outside 0 to 9 throws the list-index error "List index out of bounds (<index>)".
    QString History(int pIndex);
    void SetHistory(const QString &NewVal);

    void WriteBoolean(const QString &pName, bool NewVal);
    void WriteInteger(const QString &pName, int NewVal);
    void WriteString(const QString &pName, const QString &NewVal);

    // Without a default these raise platform::Error for a missing value or one that is not an
    // integer; with a default they answer it instead.
    int ReadInteger(const QString &pName);
    int ReadInteger(const QString &pName, int DefaultValue);
    bool ReadBoolean(const QString &pName);
    bool ReadBoolean(const QString &pName, bool DefaultValue);
    // A missing value reads as an empty text, with or without a default.
    QString ReadString(const QString &pName);
    QString ReadString(const QString &pName, const QString &DefaultValue);

    // pMainWindow null stands for "the application has no main window".
    void StoreMainWindowParms(platform::WindowPlacement *pMainWindow);
    void RestoreMainWindowParms(platform::WindowPlacement *pMainWindow);

private:
    bool iIsOpen = false;
    std::unique_ptr<QSettings> iRegistry;
    std::array<QString, HistoryCount> iHistory;
    QString iKey;
};
