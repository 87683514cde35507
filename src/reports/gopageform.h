#pragma once

#include <QDialog>

class QSpinBox;

// Asks for a page number; its creator sets the maximum and reads the value back.
class TGoPageForm : public QDialog
{
    Q_OBJECT

public:
    explicit TGoPageForm(QWidget *parent = nullptr);

    QSpinBox *PageNum;
};
