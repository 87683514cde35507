#include "reports/formsettings.h"

#include "reports/fontdialogsetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>
#include <QWidget>

namespace {

const QString kPosition = QStringLiteral("Position");
const QString kValues = QStringLiteral("Values");
const QString kNormal = QStringLiteral("NORMAL");
const QString kMinimized = QStringLiteral("MINIMIZED");
const QString kMaximized = QStringLiteral("MAXIMIZED");

// Reads with a default never fail: a value that is missing or cannot be read gives the current
// one, with a warning for the unreadable.
int ReadInt(const QSettings &settings, const QString &name, int current)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return current;
    bool ok = false;
    const int result = value.toString().trimmed().toInt(&ok);
    if (ok)
        return result;
    qWarning().noquote() << "stored setting" << settings.group() + QLatin1Char('/') + name << "is no integer:" << value.toString();
    return current;
}

bool ReadBool(const QSettings &settings, const QString &name, bool current)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return current;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    qWarning().noquote() << "stored setting" << settings.group() + QLatin1Char('/') + name << "is no Boolean:" << value.toString();
    return current;
}

QString ReadString(const QSettings &settings, const QString &name, const QString &current)
{
    const QVariant value = settings.value(name);
    return value.isValid() ? value.toString() : current;
}

// The key's path with either separator names one settings file below the user's folder.
QString SettingsPath(QString key)
{
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return key;
}

// The components whose values are kept: named ones, not the parts Qt builds into its controls.
QList<QObject *> Components(QWidget *root)
{
    QList<QObject *> result;
    for (QObject *child : root->findChildren<QObject *>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            result.append(child);
    }
    return result;
}

} // namespace

TFormSettings::TFormSettings(QWidget *owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("FormSettings1"));
}

QWidget *TFormSettings::Owner() const
{
    auto *owner = qobject_cast<QWidget *>(parent());
    return owner && owner->isWindow() ? owner : nullptr;
}

QWidget *TFormSettings::Root() const
{
    return RootControl ? RootControl : Owner();
}

QString TFormSettings::Key() const
{
    if (!KeyName.isEmpty())
        return KeyName;
    const QWidget *owner = Owner();
    return QStringLiteral("Software\\") + QCoreApplication::applicationName() + QLatin1Char('\\')
        + (owner ? owner->objectName() : QString());
}

void TFormSettings::Loaded()
{
    LoadSettings();
}

void TFormSettings::LoadSettings()
{
    QWidget *owner = Owner();
    if (!owner)
        return;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SettingsPath(Key()));
    if (SavePosition) {
        settings.beginGroup(kPosition);
        owner->move(ReadInt(settings, QStringLiteral("Left"), owner->x()), ReadInt(settings, QStringLiteral("Top"), owner->y()));
        owner->resize(ReadInt(settings, QStringLiteral("Width"), owner->width()),
                      ReadInt(settings, QStringLiteral("Height"), owner->height()));
        const QString state = ReadString(settings, QStringLiteral("WindowState"), QStringLiteral("Normal")).toUpper();
        Qt::WindowStates states = owner->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (state == kMinimized)
            states |= Qt::WindowMinimized;
        else if (state == kMaximized)
            states |= Qt::WindowMaximized;
        owner->setWindowState(states);
        settings.endGroup();
    }
    if (LoadValues)
        ReadControlValues(settings);
}

void TFormSettings::SaveSettings()
{
    QWidget *owner = Owner();
    if (!owner)
        return;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SettingsPath(Key()));
    if (SavePosition) {
        settings.beginGroup(kPosition);
        const Qt::WindowStates state = owner->windowState();
        // The bounds of a maximized or minimized window are not the ones to come back to.
        if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized))) {
            settings.setValue(QStringLiteral("Left"), owner->x());
            settings.setValue(QStringLiteral("Top"), owner->y());
            settings.setValue(QStringLiteral("Width"), owner->width());
            settings.setValue(QStringLiteral("Height"), owner->height());
        }
        settings.setValue(QStringLiteral("WindowState"), state & Qt::WindowMinimized ? kMinimized
                                                          : state & Qt::WindowMaximized ? kMaximized
                                                                                        : kNormal);
        settings.endGroup();
    }
    if (SaveValues)
        WriteControlValues(settings);
    settings.sync();
}

void TFormSettings::ReadControlValues(QSettings &settings)
{
    QWidget *root = Root();
    if (!root)
        return;
    settings.beginGroup(kValues);
    const QList<QObject *> components = Components(root);
    for (QObject *c : components) {
        const QString name = c->objectName();
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            edit->setText(ReadString(settings, name, edit->text()));
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(c))
            memo->setPlainText(ReadString(settings, name, memo->toPlainText()));
        else if (auto *rich = qobject_cast<QTextEdit *>(c))
            rich->setPlainText(ReadString(settings, name, rich->toPlainText()));
        else if (auto *check = qobject_cast<QCheckBox *>(c))
            check->setChecked(ReadBool(settings, name, check->isChecked()));
        else if (auto *radio = qobject_cast<QRadioButton *>(c))
            radio->setChecked(ReadBool(settings, name, radio->isChecked()));
        else if (auto *list = qobject_cast<QListWidget *>(c))
            list->setCurrentRow(ReadInt(settings, name, list->currentRow()));
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            combo->setCurrentIndex(ReadInt(settings, name, combo->currentIndex()));
    }
    for (QObject *c : components) {
        auto *dialog = qobject_cast<TFontDialogSetting *>(c);
        if (!dialog)
            continue;
        const QString name = c->objectName();
        platform::FontDescription &font = dialog->Font;
        font.name = ReadString(settings, name + QStringLiteral("_Name"), font.name);
        font.size = ReadInt(settings, name + QStringLiteral("_Size"), font.size);
        font.color = ReadInt(settings, name + QStringLiteral("_Color"), font.color);
        font.bold = ReadBool(settings, name + QStringLiteral("_Bold"), font.bold);
        font.italic = ReadBool(settings, name + QStringLiteral("_Italic"), font.italic);
        font.underline = ReadBool(settings, name + QStringLiteral("_Underline"), font.underline);
        font.strikeOut = ReadBool(settings, name + QStringLiteral("_StrikeOut"), font.strikeOut);
    }
    settings.endGroup();
}

void TFormSettings::WriteControlValues(QSettings &settings)
{
    QWidget *root = Root();
    if (!root)
        return;
    settings.beginGroup(kValues);
    const QList<QObject *> components = Components(root);
    for (QObject *c : components) {
        const QString name = c->objectName();
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            settings.setValue(name, edit->text());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(c))
            settings.setValue(name, memo->toPlainText());
        else if (auto *rich = qobject_cast<QTextEdit *>(c))
            settings.setValue(name, rich->toPlainText());
        else if (auto *check = qobject_cast<QCheckBox *>(c))
            settings.setValue(name, check->isChecked());
        else if (auto *radio = qobject_cast<QRadioButton *>(c))
            settings.setValue(name, radio->isChecked());
        else if (auto *list = qobject_cast<QListWidget *>(c))
            settings.setValue(name, list->currentRow());
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            settings.setValue(name, combo->currentIndex());
    }
    for (QObject *c : components) {
        auto *dialog = qobject_cast<TFontDialogSetting *>(c);
        if (!dialog)
            continue;
        const QString name = c->objectName();
        const platform::FontDescription &font = dialog->Font;
        settings.setValue(name + QStringLiteral("_Name"), font.name);
        settings.setValue(name + QStringLiteral("_Size"), font.size);
        settings.setValue(name + QStringLiteral("_Color"), font.color);
        settings.setValue(name + QStringLiteral("_Bold"), font.bold);
        settings.setValue(name + QStringLiteral("_Italic"), font.italic);
        settings.setValue(name + QStringLiteral("_Underline"), font.underline);
        settings.setValue(name + QStringLiteral("_StrikeOut"), font.strikeOut);
    }
    settings.endGroup();
}
