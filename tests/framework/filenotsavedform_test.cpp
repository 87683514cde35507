// The "File Not Saved" form on its own and as the save dialog wrapper's question.

#include "framework/filenotsavedform.h"
#include "framework/savedialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs pAct on the modal form once its loop is running.
void WhileModal(std::function<void(TFormFileNotSaved *)> pAct)
{
    // The zero timer fires inside the event loop that ShowModal starts, so the form is then the
    // active modal widget. A failing assertion ends only the lambda.
    QTimer::singleShot(0, [pAct] {
        auto *form = qobject_cast<TFormFileNotSaved *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        pAct(form);
    });
}

} // namespace

TEST(FormFileNotSaved, ShowsItsTextsAndAnswersWithTheButtonPressed)
{
    TFormFileNotSaved form;
    EXPECT_EQ(form.windowTitle(), "File Not Saved");
    EXPECT_EQ(form.LabelNotSavedWarning->text(), "The file has not been save. Save Now?");
    EXPECT_TRUE(form.LabelNotSavedWarning->font().bold());
    EXPECT_EQ(form.BitBtnYes->text(), "&Yes");
    EXPECT_EQ(form.BitBtnNo->text(), "&No");
    EXPECT_EQ(form.BitBtnCancel->text(), "Cancel");
    EXPECT_TRUE(form.BitBtnYes->isDefault());
    EXPECT_EQ(form.size(), QSize(305, 137));

    // Each button closes the form, and its answer comes back as ShowModal's result.
    const std::vector<std::pair<QPushButton *, tPexNotSavedQuestion::tAnswer>> cases = {
        {form.BitBtnYes, tPexNotSavedQuestion::nsYes},
        {form.BitBtnNo, tPexNotSavedQuestion::nsNo},
        {form.BitBtnCancel, tPexNotSavedQuestion::nsCancel},
    };
    for (const auto &[button, answer] : cases) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Queuing the click lets ShowModal start its loop first. A click made directly would come
        // before the form is shown.
        QTimer::singleShot(0, button, &QPushButton::click);
        EXPECT_EQ(form.ShowModal(), answer);
    }
    // Closed without a button.
    WhileModal([](TFormFileNotSaved *f) { f->reject(); });
    EXPECT_EQ(form.ShowModal(), tPexNotSavedQuestion::nsCancel);
}

TEST(FormFileNotSaved, TheWrapperMakesItOnceCentredOnTheMainForm)
{
    QWidget mainForm;
    // The main form gets a known geometry, so the question's centre can be checked against it
    // within 2 pixels.
    mainForm.setGeometry(200, 150, 800, 600);
    mainForm.show();
    TPexSaveDialog wrapper;
    // The factory makes the question for the wrapper, and the wrapper's label text appears on the
    // form.
    wrapper.SetQuestionFactory(TFormFileNotSaved::Factory(&mainForm));
    wrapper.SetNotSavedLabel(QStringLiteral("Save the site?"));
    wrapper.SetDirty(true);

    TFormFileNotSaved *first = nullptr;
    WhileModal([&](TFormFileNotSaved *f) {
        first = f;
        EXPECT_EQ(f->LabelNotSavedWarning->text(), "Save the site?");
        EXPECT_EQ(f->windowTitle(), "File Not Saved");
        EXPECT_LE((f->frameGeometry().center() - mainForm.frameGeometry().center()).manhattanLength(), 2);
        f->BitBtnNo->click();
    });
    // No declines saving but lets the caller go on, so SaveIfDirty answers true. The second
    // question must be the same form, and Cancel makes SaveIfDirty answer false.
    EXPECT_TRUE(wrapper.SaveIfDirty());

    WhileModal([&](TFormFileNotSaved *f) {
        EXPECT_EQ(f, first);
        f->BitBtnCancel->click();
    });
    EXPECT_FALSE(wrapper.SaveIfDirty());
}
