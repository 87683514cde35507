/*
 * Saves and restores a top-level window's placement and its named controls' values in a per-user
 * native QSettings store, whose path comes from KeyName or from the application and window names.
 * LoadSettings and SaveSettings act only when the parent is a window. Each opens the store and
 * handles the Position group when SavePosition is set, then the Values group when LoadValues or
 * SaveValues is set. ExchangeControlValues walks the components once for both directions through
 * Exchange, which writes a value or reads it through a Stored overload that keeps the current
 * value when nothing readable is stored.
 */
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

// LoadSettings upper-cases the stored state before comparing it with these, so a state written in
// any case reads back.
const QString kPosition = QStringLiteral("Position");
const QString kValues = QStringLiteral("Values");
const QString kNormal = QStringLiteral("NORMAL");
const QString kMinimized = QStringLiteral("MINIMIZED");
const QString kMaximized = QStringLiteral("MAXIMIZED");

// Reads with a default never fail: a value that is missing or cannot be read gives the current
// one, with a warning for the unreadable.
int Stored(const QSettings &settings, const QString &name, int current)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return current;
    bool ok = false;
    // Trimmed first, so " 42 " reads as 42; "4.5" or "abc" fails and keeps the current value.
    const int result = value.toString().trimmed().toInt(&ok);
    if (ok)
        return result;
    qWarning().noquote() << "stored setting" << settings.group() + QLatin1Char('/') + name << "is no integer:" << value.toString();
    return current;
}

bool Stored(const QSettings &settings, const QString &name, bool current)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return current;
    // Accepts true, false, 1 and 0 in any case; "Yes" warns and keeps the current value.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    qWarning().noquote() << "stored setting" << settings.group() + QLatin1Char('/') + name << "is no Boolean:" << value.toString();
    return current;
}

QString Stored(const QSettings &settings, const QString &name, const QString &current)
{
    const QVariant value = settings.value(name);
    // No parsing to fail: any stored value, an empty one included, replaces the current text.
    return value.isValid() ? value.toString() : current;
}

// Reads value (keeping it where nothing readable is stored) or writes it; true after a read.
template <typename T>
bool Exchange(QSettings &settings, bool read, const QString &name, T &value)
{
    // The Stored overload is chosen by T, so a read needs a T that one of them takes.
    if (read)
        value = Stored(settings, name, value);
    else
        settings.setValue(name, value);
    // Callers set the control only when this returns true, so a write leaves the control
    // untouched.
    return read;
}

// The key's path with either separator names one settings file below the user's folder.
QString SettingsPath(QString key)
{
    // "\Software\App\Main" becomes "Software/App/Main": backslashes turned into slashes, then
    // leading slashes dropped.
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return key;
}

// The components whose values are kept: named ones, not the parts Qt builds into its controls.
QList<QObject *> Components(QWidget *root)
{
    QList<QObject *> result;
    // findChildren searches the whole subtree and returns every QObject, so controls in nested
    // containers and non-widget components such as TFontDialogSetting are included.
    for (QObject *child : root->findChildren<QObject *>()) {
        const QString name = child->objectName();
        // The object name becomes the settings key, so an unnamed object has nowhere to be stored.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            result.append(child);
    }
    return result;
}

} // namespace

TFormSettings::TFormSettings(QWidget *owner)
    : QObject(owner)
{
    // Being a named child of the owner, this object is listed by Components too, but it matches no
    // control type and is passed over.
    setObjectName(QStringLiteral("FormSettings1"));
}

QWidget *TFormSettings::Owner() const
{
    auto *owner = qobject_cast<QWidget *>(parent());
    // A parent that is no window gives null: LoadSettings and SaveSettings then do nothing and Key
    // ends with an empty name.
    return owner && owner->isWindow() ? owner : nullptr;
}

QWidget *TFormSettings::Root() const
{
    // RootControl limits the walk over controls to its own subtree; the window's position still
    // comes from Owner.
    return RootControl ? RootControl : Owner();
}

QString TFormSettings::Key() const
{
    if (!KeyName.isEmpty())
        return KeyName;
    const QWidget *owner = Owner();
    // Application "App" and window "Main" give "Software\App\Main", which SettingsPath turns into
    // "Software/App/Main".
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
        // Each coordinate falls back to the current one on its own, so a store holding only Left
        // changes just the window's x.
        owner->move(Stored(settings, QStringLiteral("Left"), owner->x()), Stored(settings, QStringLiteral("Top"), owner->y()));
        owner->resize(Stored(settings, QStringLiteral("Width"), owner->width()),
                      Stored(settings, QStringLiteral("Height"), owner->height()));
        // Anything other than MINIMIZED or MAXIMIZED, a missing key included, leaves the window
        // normal.
        const QString state = Stored(settings, QStringLiteral("WindowState"), QStringLiteral("Normal")).toUpper();
        // Other state flags such as full screen are kept; only minimized and maximized are
        // replaced by the stored state.
        Qt::WindowStates states = owner->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (state == kMinimized)
            states |= Qt::WindowMinimized;
        else if (state == kMaximized)
            states |= Qt::WindowMaximized;
        owner->setWindowState(states);
        settings.endGroup();
    }
    // Values are read from the same store, after the window's position has been applied.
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
        // The state is written even when the bounds are not, so a window saved maximized comes
        // back maximized over its last normal bounds.
        settings.setValue(QStringLiteral("WindowState"), state & Qt::WindowMinimized ? kMinimized
                                                          : state & Qt::WindowMaximized ? kMaximized
                                                                                        : kNormal);
        settings.endGroup();
    }
    if (SaveValues)
        WriteControlValues(settings);
    // Pushes the changes to the store before returning.
    settings.sync();
}

void TFormSettings::ReadControlValues(QSettings &settings)
{
    ExchangeControlValues(settings, true);
}

void TFormSettings::WriteControlValues(QSettings &settings)
{
    ExchangeControlValues(settings, false);
}

// One walk over the components for both directions, so reading and writing cannot drift apart.
void TFormSettings::ExchangeControlValues(QSettings &settings, bool read)
{
    QWidget *root = Root();
    if (!root)
        return;
    // Every control value is keyed by its object name within Values; two components of the same
    // name share one key, and on writing the later one in the walk wins.
    settings.beginGroup(kValues);
    const QList<QObject *> components = Components(root);
    for (QObject *c : components) {
        const QString name = c->objectName();
        if (auto *edit = qobject_cast<QLineEdit *>(c)) {
            QString text = edit->text();
            if (Exchange(settings, read, name, text))
                edit->setText(text);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(c)) {
            QString text = memo->toPlainText();
            if (Exchange(settings, read, name, text))
                memo->setPlainText(text);
        } else if (auto *rich = qobject_cast<QTextEdit *>(c)) {
            // The text goes through as plain text, so formatting is lost on a round trip.
            QString text = rich->toPlainText();
            if (Exchange(settings, read, name, text))
                rich->setPlainText(text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(c); button && (qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c))) {
            bool checked = button->isChecked();
            if (Exchange(settings, read, name, checked))
                button->setChecked(checked);
        } else if (auto *list = qobject_cast<QListWidget *>(c)) {
            // A row of -1, with nothing current, is stored and read back like any other.
            int row = list->currentRow();
            if (Exchange(settings, read, name, row))
                list->setCurrentRow(row);
        } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
            int index = combo->currentIndex();
            if (Exchange(settings, read, name, index))
                combo->setCurrentIndex(index);
        }
    }
    // Font settings come in a second pass, after every control has been handled.
    for (QObject *c : components) {
        auto *dialog = qobject_cast<TFontDialogSetting *>(c);
        if (!dialog)
            continue;
        const QString name = c->objectName();
        platform::FontDescription &font = dialog->Font;
        // Seven keys per dialog, each the component's name with a suffix, for example
        // "FontDialog1_Name".
        Exchange(settings, read, name + QStringLiteral("_Name"), font.name);
        Exchange(settings, read, name + QStringLiteral("_Size"), font.size);
        Exchange(settings, read, name + QStringLiteral("_Color"), font.color);
        Exchange(settings, read, name + QStringLiteral("_Bold"), font.bold);
        Exchange(settings, read, name + QStringLiteral("_Italic"), font.italic);
        Exchange(settings, read, name + QStringLiteral("_Underline"), font.underline);
        Exchange(settings, read, name + QStringLiteral("_StrikeOut"), font.strikeOut);
    }
    settings.endGroup();
}
