// Document and template files of the document window.
#include "document/CMyMdiSubWindow.h"

#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "document/sealfilename.h"
#include "document/sealfolders.h"

#include <QCoreApplication>
#include <QGraphicsItem>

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
    qWarning("Saving %s failed: %s", qPrintable(path), qPrintable(detail));
    // The next save asks for a name again.
    docFile.setFileName(QString());
    if (status == SealFileStatus::OpenFailed)
        sealCritical(this, tr("警告"), path + tr("文件打开出错！"));
    else
        sealCritical(this, tr("警告"), path + tr("文件写入出错！"));
    return false;
}

void CMyMdiSubWindow::save()
{
    const QString current = docFile.fileName();
    if (current.isEmpty() || !QFile::exists(current)) {
        const QString start = sealLibraryRoot() + QLatin1Char('/') + QStringLiteral("My Seals")
                              + QLatin1Char('/') + current;
        const QString filter = tr("印章文件(*.qhz)");
        const QString name = withFilterSuffix(
            DialogSeam::instance()->getSaveFileName(this, tr("另存为"), start, filter), filter);
        if (name.isEmpty())
            return;
        docFile.setFileName(name);
    }
    writeDocument(docFile.fileName());
}

void CMyMdiSubWindow::saveAs()
{
    const QString start = sealLibraryRoot() + QLatin1Char('/') + QStringLiteral("My Seals")
                          + nameBeforeFirstStop(docFile.fileName());
    const QString filter = tr("印章文件(*.qhz)");
    const QString name = withFilterSuffix(
        DialogSeam::instance()->getSaveFileName(this, tr("另存为"), start, filter), filter);
    if (name.isEmpty())
        return;
    docFile.setFileName(name);
    writeDocument(name);
}

void CMyMdiSubWindow::saveAsTemp()
{
    const QString start = sealLibraryRoot() + QStringLiteral("/SealLibs/")
                          + nameBeforeFirstStop(docFile.fileName());
    const QString filter = tr("印章文件(*.qhzl)");
    const QString name = withFilterSuffix(
        DialogSeam::instance()->getSaveFileName(this, tr("另存为"), start, filter), filter);
    if (name.isEmpty())
        return;
    QString detail;
    const SealFileStatus status = writeSealTemplate(
        name, selectedItemsToImg(120, 120, true, false), selectedInStackingOrder(), &detail);
    if (status == SealFileStatus::Ok)
        return;
    qWarning("Saving the template %s failed: %s", qPrintable(name), qPrintable(detail));
    if (status == SealFileStatus::OpenFailed)
        sealCritical(this, tr("警告"), name + tr("文件打开出错！"));
    else
        sealCritical(this, tr("警告"), name + tr("文件写入出错！"));
}

void CMyMdiSubWindow::addOpenedItems(QList<QGraphicsItem *> &items)
{
    // Files hold the items topmost first, and an item added later stands above those
    // added before it: adding them last to first gives back the saved stacking.
    QList<QGraphicsItem *> bottomFirst(items.crbegin(), items.crend());
    pGraphicsView->addSealItems(bottomFirst);
}

bool CMyMdiSubWindow::openFile()
{
    const QString name = DialogSeam::instance()->getOpenFileName(
        this, tr("打开文件"), applicationFolder(), tr("印章文件(*.qhz)"));
    if (name.isEmpty())
        return false;
    QList<QGraphicsItem *> items;
    QString detail;
    const SealFileStatus status = readSealDocument(name, items, &detail);
    if (status == SealFileStatus::OpenFailed) {
        qWarning("Opening %s failed: %s", qPrintable(name), qPrintable(detail));
        sealCritical(this, tr("警告"), name + tr("文件打开出错！"));
        return false;
    }
    setWindowTitle(name);
    if (status != SealFileStatus::Ok) {
        // A damaged file puts nothing on the page and is not taken as the document's
        // file, so that no save writes over it.
        qWarning("Reading %s failed: %s", qPrintable(name), qPrintable(detail));
        sealCritical(this, tr("警告"), name + tr("文件格式不正确！"));
        return false;
    }
    docFile.setFileName(name);
    addOpenedItems(items);
    return true;
}

bool CMyMdiSubWindow::openTemFile()
{
    const QString name = DialogSeam::instance()->getOpenFileName(
        this, tr("打开模版文件"), applicationFolder(), tr("模版文件(*.qhzl)"));
    if (name.isEmpty())
        return false;
    QList<QGraphicsItem *> items;
    QString detail;
    const SealFileStatus status = readSealTemplate(name, items, nullptr, &detail);
    if (status == SealFileStatus::OpenFailed) {
        qWarning("Opening %s failed: %s", qPrintable(name), qPrintable(detail));
        sealCritical(this, tr("警告"), name + tr("文件打开出错！"));
        return false;
    }
    setWindowTitle(name);
    if (status != SealFileStatus::Ok) {
        qWarning("Reading the template %s failed: %s", qPrintable(name), qPrintable(detail));
        sealCritical(this, tr("警告"), name + tr("文件格式不正确！"));
        return false;
    }
    // The document keeps no name: its first save asks for one, so a template is never
    // overwritten with a document.
    addOpenedItems(items);
    return true;
}
