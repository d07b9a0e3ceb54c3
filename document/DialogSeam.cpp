/*
 * Runs modal dialogs through one replaceable object. instance() yields the installed seam, or a
 * default that opens the real Qt dialogs; the free message functions go through it too, so an
 * installed seam also answers them. ScriptedDialogSeam installs itself while it lives, opens no
 * dialog, records or counts what was asked and takes its answers from queues in the order of the
 * calls. An empty queue answers as if the user had cancelled or pressed Escape.
 */
#include "document/DialogSeam.h"

#include "document/sealfilename.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// Null means that the default seam is in use. The pointer is not owned.
DialogSeam *installedSeam = nullptr;

DialogSeam &defaultSeam()
{
    static DialogSeam seam;
    return seam;
}

SealMessage sealMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                        const QString &text, QMessageBox::StandardButtons buttons)
{
    SealMessage message;
    message.parent = parent;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    return message;
}
} // namespace

DialogSeam::~DialogSeam() = default;

DialogSeam *DialogSeam::instance()
{
    return installedSeam ? installedSeam : &defaultSeam();
}

// The returned pointer is null when the default was in use; handing that null back later restores
// the default.
DialogSeam *DialogSeam::setInstance(DialogSeam *seam)
{
    DialogSeam *previous = installedSeam;
    installedSeam = seam;
    return previous;
}

QMessageBox::StandardButton DialogSeam::showMessage(const SealMessage &message)
{
    QMessageBox box(message.icon, message.title, message.text, message.buttons, message.parent);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    for (auto it = message.buttonTexts.cbegin(); it != message.buttonTexts.cend(); ++it) {
        // button() returns null for a button the box does not have, so a text for it is passed
        // over.
        if (QAbstractButton *button = box.button(it.key()))
            button->setText(it.value());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog completes a bare name with the filter's suffix itself, so it also asks
    // before replacing an existing file of the completed name.
    dialog.setDefaultSuffix(filterSuffix(filter));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString chosen = dialog.selectedFiles().value(0);
        // A name ending in a full stop passes the dialog's own question and is completed
        // only afterwards; an existing file of the completed name is asked about here, and
        // any answer but 是 returns to the dialog.
        const QString completed = withFilterSuffix(chosen, filter);
        // An unchanged name has already been through the dialog's own question, and a completed
        // name without a file replaces nothing; both return without a second question.
        if (completed == chosen || !QFileInfo(completed).exists())
            return completed;
        SealMessage question = sealMessage(
            parent, QMessageBox::Warning, caption,
            QCoreApplication::translate("DialogSeam", "%1 已存在。\n要替换它吗？")
                .arg(QDir::toNativeSeparators(completed)),
            QMessageBox::Yes | QMessageBox::No);
        // Enter then leads back to the dialog instead of replacing the file.
        question.defaultButton = QMessageBox::No;
        question.buttonTexts.insert(QMessageBox::Yes, QStringLiteral("是"));
        question.buttonTexts.insert(QMessageBox::No, QStringLiteral("否"));
        if (showMessage(question) == QMessageBox::Yes)
            return completed;
    }
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DialogSeam::getOpenFileNames(QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QColor DialogSeam::getColor(const QColor &initial, QWidget *parent, const QString &title,
                            QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(initial, parent, title, options);
}

int DialogSeam::execPrintDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec();
}

int DialogSeam::execPageSetupDialog(QPrinter *printer, QWidget *parent)
{
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec();
}

// The dialog asks for the pages again whenever it needs them, such as after a change of page
// layout, so paint may be called several times and has to produce the full output each time.
int DialogSeam::execPrintPreview(QPrinter *printer, QWidget *parent,
                                 const std::function<void(QPrinter *)> &paint,
                                 const QString &title)
{
    QPrintPreviewDialog dialog(printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // The whole screen also where no window manager takes the full-screen request.
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->geometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowFullScreen);
    // paint can be captured by reference because the dialog lives and ends within this call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *target) {
                         if (paint)
                             paint(target);
                     });
    return dialog.exec();
}

// Null is answered like a cancelled dialog; execMenu and execDrag treat theirs the same way.
int DialogSeam::execDialog(QDialog *dialog)
{
    return dialog ? dialog->exec() : int(QDialog::Rejected);
}

QAction *DialogSeam::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu ? menu->exec(globalPos) : nullptr;
}

Qt::DropAction DialogSeam::execDrag(QDrag *drag, Qt::DropActions supported,
                                    Qt::DropAction defaultAction)
{
    return drag ? drag->exec(supported, defaultAction) : Qt::IgnoreAction;
}

void sealCritical(QWidget *parent, const QString &title, const QString &text)
{
    DialogSeam::instance()->showMessage(
        sealMessage(parent, QMessageBox::Critical, title, text, QMessageBox::Ok));
}

// With Yes and No only, Escape counts as No in a QMessageBox, so closing the question gives false.
bool sealQuestion(QWidget *parent, const QString &title, const QString &text)
{
    SealMessage message = sealMessage(parent, QMessageBox::Question, title, text,
                                      QMessageBox::Yes | QMessageBox::No);
    message.buttonTexts.insert(QMessageBox::Yes, QStringLiteral("是"));
    message.buttonTexts.insert(QMessageBox::No, QStringLiteral("否"));
    return DialogSeam::instance()->showMessage(message) == QMessageBox::Yes;
}

// The caller has to tell three answers apart; Escape or closing the box gives Cancel, not No.
QMessageBox::StandardButton sealQuestionWithCancel(QWidget *parent, const QString &title,
                                                   const QString &text)
{
    SealMessage message =
        sealMessage(parent, QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    message.buttonTexts.insert(QMessageBox::Yes, QStringLiteral("是"));
    message.buttonTexts.insert(QMessageBox::No, QStringLiteral("否"));
    message.buttonTexts.insert(QMessageBox::Cancel, QStringLiteral("取消"));
    return DialogSeam::instance()->showMessage(message);
}

ScriptedDialogSeam::ScriptedDialogSeam() : previous(DialogSeam::setInstance(this)) {}

// Scripted seams that overlap must end in reverse order of their creation: if the outer one went
// first, the inner one would later install a pointer to a destroyed seam.
ScriptedDialogSeam::~ScriptedDialogSeam()
{
    DialogSeam::setInstance(previous);
}

// Follows the rules by which QMessageBox finds its escape button: Cancel, a lone button, the one
// button with the reject role, the one with the no role. Yes|No gives No, Abort|Retry|Ignore gives
// Abort, and Ok|Save gives NoButton, as neither role occurs.
QMessageBox::StandardButton
ScriptedDialogSeam::escapeAnswer(QMessageBox::StandardButtons buttons)
{
    if (!buttons)
        return QMessageBox::Ok; // the box adds an OK button of its own
    if (buttons & QMessageBox::Cancel)
        return QMessageBox::Cancel;
    QList<QMessageBox::StandardButton> all;
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons & bit)
            all.append(QMessageBox::StandardButton(bit));
    }
    if (all.size() == 1)
        return all.first();
    // None and more than one both come back as NoButton: No together with NoToAll is ambiguous and
    // yields no answer.
    const auto onlyOneOf = [&all](std::initializer_list<QMessageBox::StandardButton> role) {
        QMessageBox::StandardButton found = QMessageBox::NoButton;
        for (QMessageBox::StandardButton button : all) {
            if (std::find(role.begin(), role.end(), button) == role.end())
                continue;
            if (found != QMessageBox::NoButton)
                return QMessageBox::NoButton;
            found = button;
        }
        return found;
    };
    const QMessageBox::StandardButton reject =
        onlyOneOf({QMessageBox::Abort, QMessageBox::Close, QMessageBox::Cancel});
    if (reject != QMessageBox::NoButton)
        return reject;
    return onlyOneOf({QMessageBox::No, QMessageBox::NoToAll});
}

// The message is recorded before it is answered. A scripted answer is returned as given, without a
// check that the box has such a button; only Escape, also used when the queue is empty, is worked
// out from the buttons.
QMessageBox::StandardButton ScriptedDialogSeam::showMessage(const SealMessage &message)
{
    messages.append(message);
    const QMessageBox::StandardButton answer =
        messageAnswers.isEmpty() ? Escape : messageAnswers.takeFirst();
    return answer == Escape ? escapeAnswer(message.buttons) : answer;
}

// Save and open requests are recorded apart but share one answer queue, so answers must be queued
// in the order of the calls. The name is returned as queued: no suffix is added and no question
// about an existing file is asked.
QString ScriptedDialogSeam::getSaveFileName(QWidget *, const QString &caption, const QString &dir,
                                            const QString &filter)
{
    saveRequests.append({caption, dir, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedDialogSeam::getOpenFileName(QWidget *, const QString &caption, const QString &dir,
                                            const QString &filter)
{
    openRequests.append({caption, dir, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

// One queued answer gives a list of one name; an empty queue gives an empty list, as after a
// cancel.
QStringList ScriptedDialogSeam::getOpenFileNames(QWidget *, const QString &caption,
                                                 const QString &dir, const QString &filter)
{
    openRequests.append({caption, dir, filter});
    QStringList names;
    if (!fileAnswers.isEmpty())
        names.append(fileAnswers.takeFirst());
    return names;
}

QColor ScriptedDialogSeam::getColor(const QColor &, QWidget *, const QString &,
                                    QColorDialog::ColorDialogOptions)
{
    ++colorRequests;
    return colorAnswers.isEmpty() ? QColor() : colorAnswers.takeFirst();
}

// Print, page setup, preview and plain dialogs share this queue. With a single Accepted queued, a
// print dialog followed by a page setup gives Accepted, then Rejected.
int ScriptedDialogSeam::nextDialogAnswer()
{
    ++dialogRequests;
    return dialogAnswers.isEmpty() ? int(QDialog::Rejected) : dialogAnswers.takeFirst();
}

int ScriptedDialogSeam::execPrintDialog(QPrinter *, QWidget *)
{
    return nextDialogAnswer();
}

int ScriptedDialogSeam::execPageSetupDialog(QPrinter *, QWidget *)
{
    return nextDialogAnswer();
}

int ScriptedDialogSeam::execPrintPreview(QPrinter *printer, QWidget *,
                                         const std::function<void(QPrinter *)> &paint,
                                         const QString &title)
{
    previewTitles.append(title);
    // Read before nextDialogAnswer, which takes the answer off the queue: with one answer left, a
    // later test would find the queue empty and leave out the painting. A queued Rejected paints
    // too, since a real preview paints before it is closed.
    const bool answered = !dialogAnswers.isEmpty();
    const int answer = nextDialogAnswer();
    if (answered && paint)
        paint(printer);
    return answer;
}

int ScriptedDialogSeam::execDialog(QDialog *)
{
    return nextDialogAnswer();
}

QAction *ScriptedDialogSeam::execMenu(QMenu *menu, const QPoint &)
{
    ++menuRequests;
    // The answer is used up even when it cannot be picked. contains() sees only the menu's own
    // entries, so an action of a submenu gives null.
    QAction *picked = menuAnswers.isEmpty() ? nullptr : menuAnswers.takeFirst();
    if (!picked || !menu || !menu->actions().contains(picked) || !picked->isEnabled()
        || !picked->isVisible() || picked->isSeparator())
        return nullptr;
    // What the menu's own loop does when an entry is chosen; the menu hears of it and
    // emits its own triggered().
    picked->activate(QAction::Trigger);
    return picked;
}

// deleteLater leaves the object valid until control is back in the event loop, so the caller may
// still read it after this call.
Qt::DropAction ScriptedDialogSeam::execDrag(QDrag *drag, Qt::DropActions, Qt::DropAction)
{
    ++dragRequests;
    // A drag that ran is deleted by the toolkit; one that never runs is deleted here.
    if (drag)
        drag->deleteLater();
    return dragAnswers.isEmpty() ? Qt::IgnoreAction : dragAnswers.takeFirst();
}
