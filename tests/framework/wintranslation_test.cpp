// Captions of a widget tree passed through the translation table.

#include "framework/translation.h"
#include "framework/wintranslation.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Lists the table in its own order as "english=translation", so the test checks both which
// captions were learnt and in what order.
QStringList Entries(const TPexTranslation &pTable)
{
    QStringList entries;
    for (int i = 0; i < pTable.Count(); ++i)
        entries << pTable.Entry(i)->Index() + "=" + pTable.Entry(i)->Value();
    return entries;
}

} // namespace

TEST(TranslateWinComponent, TranslatesButtonsLabelsTabsAndTheFormButNoOtherText)
{
    auto table = NewRootProperty<TPexTranslation>("Lumetra", nullptr);
    // Each known caption maps to itself in angle brackets, so a translated widget is plain to see.
    const QStringList known = {"Main", "OK", "Name", "Sheet", "File", "Open", "Check", "Group", "Edit", "Child"};
    for (const QString &english : known)
        table->Add(english, "<" + english + ">");

    QWidget form;
    form.setWindowTitle("Main");
    auto *layout = new QVBoxLayout(&form);
    auto *menuBar = new QMenuBar(&form);
    QMenu *menu = menuBar->addMenu("File");
    QAction *open = menu->addAction("Open");
    layout->setMenuBar(menuBar);
    auto *ok = new QPushButton("OK", &form);
    auto *panel = new QFrame(&form);
    auto *name = new QLabel("Name", panel);
    auto *unknown = new QLabel("Unknown", panel);
    auto *picture = new QLabel(panel);
    picture->setPixmap(QPixmap(4, 4));
    auto *tabs = new QTabWidget(&form);
    // The page has no parent at first; addTab reparents it into the tab widget, so the "Later"
    // button is reached through the tab page.
    auto *sheet = new QWidget;
    tabs->addTab(sheet, "Sheet");
    auto *later = new QPushButton("Later", sheet);
    auto *check = new QCheckBox("Check", &form);
    auto *group = new QGroupBox("Group", &form);
    auto *edit = new QLineEdit("Edit", &form);
    // The dialog is parented to the form but is a window of its own; its title and its button must
    // stay untranslated.
    auto *child = new QDialog(&form);
    child->setWindowTitle("Child");
    auto *childButton = new QPushButton("Child", child);
    for (QWidget *w : {static_cast<QWidget *>(ok), static_cast<QWidget *>(panel), static_cast<QWidget *>(tabs),
                       static_cast<QWidget *>(check), static_cast<QWidget *>(group), static_cast<QWidget *>(edit)})
        layout->addWidget(w);

    TranslateWinComponent(*table, &form);

    EXPECT_EQ(form.windowTitle(), "<Main>");
    EXPECT_EQ(ok->text(), "<OK>");
    EXPECT_EQ(name->text(), "<Name>");
    EXPECT_EQ(tabs->tabText(0), "<Sheet>");
    // Menus, check boxes, group boxes, edits and other windows keep their texts.
    EXPECT_EQ(menu->title(), "File");
    EXPECT_EQ(open->text(), "Open");
    EXPECT_EQ(check->text(), "Check");
    EXPECT_EQ(group->title(), "Group");
    EXPECT_EQ(edit->text(), "Edit");
    EXPECT_EQ(child->windowTitle(), "Child");
    EXPECT_EQ(childButton->text(), "Child");
    // A picture stays a picture.
    EXPECT_FALSE(picture->pixmap().isNull());
    // Unknown captions are learnt in the order the widgets come, each once.
    QStringList expected;
    for (const QString &english : known)
        expected << english + "=<" + english + ">";
    // Captions missing from the table are added with an empty translation, in the order the
    // widgets come: the panel's label before the tab page's button. The picture label has no text
    // and adds nothing, and "Child" was known already.
    expected << "Unknown=" << "Later=";
    EXPECT_EQ(Entries(*table), expected);
    EXPECT_EQ(unknown->text(), "Unknown");
    EXPECT_EQ(later->text(), "Later");
}
