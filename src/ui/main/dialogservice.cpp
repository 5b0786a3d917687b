// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogservice.h"

#include "formdialog.h"

#include <QFileDialog>
#include <QPushButton>

namespace ambrel::ui {

// The boxes are captioned with the program's title, as the main window is.
static QString Caption() {
    // The translated program name followed by the version number, built in formdialog.cpp.
    return ApplicationTitle();
}

QMessageBox::StandardButton TStandardDialogs::Question(QWidget* parent, const QString& text,
                                                       QMessageBox::StandardButtons buttons) {
    return QMessageBox::question(parent, Caption(), text, buttons);
}

QMessageBox::StandardButton TStandardDialogs::Warning(QWidget* parent, const QString& text,
                                                      QMessageBox::StandardButtons buttons) {
    return QMessageBox::warning(parent, Caption(), text, buttons);
}

QMessageBox::StandardButton TStandardDialogs::Choose(QWidget* parent, const QString& text, const QString& yes,
                                                     const QString& no) {
    // NoButton, so the box holds only the two buttons added below.
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::NoButton, parent);
    QPushButton* first = box.addButton(yes, QMessageBox::YesRole);
    QPushButton* second = box.addButton(no, QMessageBox::NoRole);
    // Enter picks the first answer, and Escape or closing the box picks the second.
    box.setDefaultButton(first);
    box.setEscapeButton(second);
    box.exec();
    // Any outcome other than the first button, including Escape, is reported as No.
    return box.clickedButton() == first ? QMessageBox::Yes : QMessageBox::No;
}

void TStandardDialogs::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, Caption(), text, QMessageBox::Ok);
}

void TStandardDialogs::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, Caption(), text, QMessageBox::Ok);
}

QString TStandardDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter) {
    // Returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString TStandardDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& suggestion,
                                       const QString& filter) {
    // The overwrite question is the workbench's own, so the dialog must not ask it too.
    return QFileDialog::getSaveFileName(parent, title, suggestion, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace ambrel::ui
