#ifndef DIALOGSEAM_H
#define DIALOGSEAM_H

#include <QColor>
#include <QColorDialog>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QPrinter;
class QWidget;

// One message box as the program asks for it: icon, Chinese title and text, buttons and
// the captions that replace the buttons' own ("是" and "否" on question boxes).
struct SealMessage
{
    QWidget *parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMap<QMessageBox::StandardButton, QString> buttonTexts;
};

// Every modal interaction of the program: message boxes, file, colour and print
// dialogs, other modal dialogs, menus' exec() and drags. The installed instance does
// the real thing; tests install their own so that nothing ever blocks.
class DialogSeam
{
public:
    virtual ~DialogSeam();

    // The seam in use; a default instance that shows real dialogs unless one is set.
    static DialogSeam *instance();
    // Installs a seam (not owned; null restores the default) and returns the previous one.
    static DialogSeam *setInstance(DialogSeam *seam);

    virtual QMessageBox::StandardButton showMessage(const SealMessage &message);
    // Empty string when cancelled.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    virtual QStringList getOpenFileNames(QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter);
    // An invalid colour when cancelled.
    virtual QColor getColor(const QColor &initial, QWidget *parent, const QString &title,
                            QColorDialog::ColorDialogOptions options = {});
    // QDialog::Accepted or QDialog::Rejected.
    virtual int execPrintDialog(QPrinter *printer, QWidget *parent);
    virtual int execPageSetupDialog(QPrinter *printer, QWidget *parent);
    // The preview calls paint for every page rendering it asks for. It shows full screen,
    // under the given title when one is given.
    virtual int execPrintPreview(QPrinter *printer, QWidget *parent,
                                 const std::function<void(QPrinter *)> &paint,
                                 const QString &title = QString());
    // Any other modal dialog of the program (the export option dialogs).
    virtual int execDialog(QDialog *dialog);
    // The chosen action, already triggered as the menu does it, or null.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos);
    // The drag object is gone after the call (deleted later), as after QDrag::exec().
    virtual Qt::DropAction execDrag(QDrag *drag, Qt::DropActions supported,
                                    Qt::DropAction defaultAction);
};

// Critical box with one OK button (file errors).
void sealCritical(QWidget *parent, const QString &title, const QString &text);
// Question box with Yes and No labelled "是" and "否"; true for Yes.
bool sealQuestion(QWidget *parent, const QString &title, const QString &text);
// Question box with Yes, No and Cancel labelled "是", "否" and "取消"; Escape and the
// box's close button answer Cancel. Returns the button answered.
QMessageBox::StandardButton sealQuestionWithCancel(QWidget *parent, const QString &title,
                                                   const QString &text);

// A seam for tests: answers from queues (an empty queue gives the cancel answer) and
// a log of every request. Installs itself while it lives.
class ScriptedDialogSeam : public DialogSeam
{
public:
    ScriptedDialogSeam();
    ~ScriptedDialogSeam() override;

    // A message answer: the user pressed Escape (or the box's close button). The box
    // answers with the button the toolkit takes for Escape.
    static constexpr QMessageBox::StandardButton Escape = QMessageBox::Escape;
    // The button a message box with these buttons gives for Escape and for its close
    // button, by the toolkit's rule: Cancel; else the only button; else the only one of
    // the reject role; else the only one of the no role. NoButton when there is none
    // (the real box then ignores Escape).
    static QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons);

    struct FileRequest
    {
        QString caption;
        QString dir;
        QString filter;
    };

    // Answers in turn; Escape allowed. An empty queue answers as Escape does.
    QList<QMessageBox::StandardButton> messageAnswers;
    QStringList fileAnswers;                           // save and open dialogs, in turn
    QList<QColor> colorAnswers;
    // Print, page setup, preview and other dialogs, in turn. A preview that is
    // answered calls its paint function once with the printer first.
    QList<int> dialogAnswers;
    // The entry picked in each menu, in turn; null or an empty queue dismisses it. An
    // enabled entry of the menu is triggered before execMenu returns it, as QMenu::exec
    // does; a disabled or foreign one cannot be picked and gives null.
    QList<QAction *> menuAnswers;
    QList<Qt::DropAction> dragAnswers;

    QList<SealMessage> messages;
    QList<FileRequest> saveRequests;
    QList<FileRequest> openRequests;
    int colorRequests = 0;
    int dialogRequests = 0;
    int menuRequests = 0;
    int dragRequests = 0;
    QStringList previewTitles;

    QMessageBox::StandardButton showMessage(const SealMessage &message) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) override;
    QColor getColor(const QColor &initial, QWidget *parent, const QString &title,
                    QColorDialog::ColorDialogOptions options = {}) override;
    int execPrintDialog(QPrinter *printer, QWidget *parent) override;
    int execPageSetupDialog(QPrinter *printer, QWidget *parent) override;
    int execPrintPreview(QPrinter *printer, QWidget *parent,
                         const std::function<void(QPrinter *)> &paint,
                         const QString &title = QString()) override;
    int execDialog(QDialog *dialog) override;
    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override;
    Qt::DropAction execDrag(QDrag *drag, Qt::DropActions supported,
                            Qt::DropAction defaultAction) override;

private:
    DialogSeam *previous;
    int nextDialogAnswer();
};

#endif // DIALOGSEAM_H
