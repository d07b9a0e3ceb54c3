// Document and template files of the document window.
#include "document/CMyMdiSubWindow.h"

#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "document/sealfilename.h"
#include "document/sealfolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMdiArea>

namespace {
QString applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The first piece of the name split at each full stop (the stop may lie in a folder).
QString nameBeforeFirstStop(const QString &name)
{
    return name.split(QLatin1Char('.')).first();
}
} // namespace

QString CMyMdiSubWindow::askSaveName(const QString &start, const QString &filter)
{
    return withFilterSuffix(
        DialogSeam::instance()->getSaveFileName(this, tr("另存为"), start, filter), filter);
}

void CMyMdiSubWindow::reportFileFailure(const char *action, const QString &path,
                                        const QString &detail, const QString &reason)
{
    qWarning("%s %s failed: %s", action, qPrintable(path), qPrintable(detail));
    sealCritical(this, tr("警告"), path + reason);
}

QString CMyMdiSubWindow::openItems(const QString &caption, const QString &filter,
                                   const char *readAction,
                                   SealFileStatus (*read)(const QString &,
                                                          QList<QGraphicsItem *> &, QString *),
                                   QList<QGraphicsItem *> &items,
                                   const std::function<bool(const QString &)> &isOpen)
{
    const QString name =
        DialogSeam::instance()->getOpenFileName(this, caption, applicationFolder(), filter);
    if (name.isEmpty() || (isOpen && isOpen(name)))
        return QString();
    QString detail;
    const SealFileStatus status = read(name, items, &detail);
    if (status == SealFileStatus::OpenFailed) {
        reportFileFailure("Opening", name, detail, tr("文件打开出错！"));
        return QString();
    }
    setWindowTitle(name);
    if (status != SealFileStatus::Ok) {
        reportFileFailure(readAction, name, detail, tr("文件格式不正确！"));
        return QString();
    }
    return name;
}

bool CMyMdiSubWindow::writeDocument(const QString &path)
{
    QString detail;
    const SealFileStatus status = writeSealDocument(path, getAllSeals(), &detail);
    if (status == SealFileStatus::Ok) {
        setWindowTitle(path);
        pGraphicsView->setDocModify(false);
        emit docModied(this);
        return true;
    }
    // The next save asks for a name again.
    docFile.setFileName(QString());
    reportFileFailure("Saving", path, detail,
                      status == SealFileStatus::OpenFailed ? tr("文件打开出错！")
                                                           : tr("文件写入出错！"));
    return false;
}

void CMyMdiSubWindow::save()
{
    const QString current = docFile.fileName();
    if (current.isEmpty() || !QFile::exists(current)) {
        // The dialog starts in the document folder with the document's own name (a
        // document whose file was removed keeps that name, not its old folder).
        const QString name = askDocumentName(QFileInfo(current).fileName());
        if (name.isEmpty())
            return;
        docFile.setFileName(name);
    }
    writeDocument(docFile.fileName());
}

void CMyMdiSubWindow::saveAs()
{
    const QString name =
        askDocumentName(nameBeforeFirstStop(QFileInfo(docFile.fileName()).fileName()));
    if (name.isEmpty())
        return;
    docFile.setFileName(name);
    writeDocument(name);
}

QString CMyMdiSubWindow::askDocumentName(const QString &startName)
{
    const QString name = askSaveName(sealLibraryRoot() + QStringLiteral("/My Seals/") + startName,
                                     tr("印章文件(*.qhz)"));
    if (name.isEmpty())
        return name;
    // Two windows on one file: whichever saves last would drop the other's work.
    if (isOpenInAnotherWindow(name)) {
        qWarning("Saving %s refused: the file is open in another window", qPrintable(name));
        sealCritical(this, tr("警告"), name + tr("已在另一个窗口中打开，不能覆盖！"));
        return QString();
    }
    return name;
}

bool CMyMdiSubWindow::isOpenInAnotherWindow(const QString &path) const
{
    if (QMdiArea *area = mdiArea()) {
        for (QMdiSubWindow *window : area->subWindowList()) {
            auto *document = qobject_cast<CMyMdiSubWindow *>(window);
            if (document && document != this && isSameFile(path, document->getFileName()))
                return true;
        }
    }
    return false;
}

bool CMyMdiSubWindow::isOpenDocumentFile(const QString &path) const
{
    return isSameFile(path, docFile.fileName()) || isOpenInAnotherWindow(path);
}

void CMyMdiSubWindow::saveAsTemp()
{
    // The dialog starts in the template folder with the document's name.
    const QString stem = nameBeforeFirstStop(QFileInfo(docFile.fileName()).fileName());
    const QString name = askSaveName(sealLibraryRoot() + QStringLiteral("/SealLibs/") + stem,
                                     tr("印章文件(*.qhzl)"));
    if (name.isEmpty())
        return;
    // A template written over an open document's file would replace that document's
    // work, and the document would no longer open.
    if (isOpenDocumentFile(name)) {
        qWarning("Saving the template %s refused: the file is an open document",
                 qPrintable(name));
        sealCritical(this, tr("警告"),
                     name + tr("是已打开的文档，不能保存为模版！"));
        return;
    }
    // An embossed seal gives its relief picture at its own size; the template keeps a
    // picture no larger than the 120 x 120 preview, which the list shows.
    QPixmap preview = selectedItemsToImg(120, 120, true, false);
    if (preview.width() > 120 || preview.height() > 120)
        preview = preview.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QString detail;
    const SealFileStatus status =
        writeSealTemplate(name, preview, getSelectedItems(), &detail);
    if (status == SealFileStatus::Ok)
        return;
    reportFileFailure("Saving the template", name, detail,
                      status == SealFileStatus::OpenFailed ? tr("文件打开出错！")
                                                           : tr("文件写入出错！"));
}

void CMyMdiSubWindow::addOpenedItems(QList<QGraphicsItem *> &items)
{
    // Files hold the items topmost first, and an item added later stands above those
    // added before it: adding them last to first gives back the saved stacking.
    QList<QGraphicsItem *> bottomFirst(items.crbegin(), items.crend());
    pGraphicsView->addSealItems(bottomFirst);
}

bool CMyMdiSubWindow::openFile(const std::function<bool(const QString &)> &isOpen)
{
    QList<QGraphicsItem *> items;
    const QString name = openItems(tr("打开文件"), tr("印章文件(*.qhz)"), "Reading",
                                   readSealDocument, items, isOpen);
    // A damaged file puts nothing on the page and is not taken as the document's file,
    // so that no save writes over it.
    if (name.isEmpty())
        return false;
    docFile.setFileName(name);
    addOpenedItems(items);
    return true;
}

bool CMyMdiSubWindow::openTemFile()
{
    QList<QGraphicsItem *> items;
    const QString name = openItems(
        tr("打开模版文件"), tr("模版文件(*.qhzl)"), "Reading the template",
        [](const QString &path, QList<QGraphicsItem *> &read, QString *detail) {
            return readSealTemplate(path, read, nullptr, detail);
        },
        items);
    if (name.isEmpty())
        return false;
    // The document keeps no name: its first save asks for one, so a template is never
    // overwritten with a document.
    addOpenedItems(items);
    return true;
}
