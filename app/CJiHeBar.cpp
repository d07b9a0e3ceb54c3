/*
 * Runs a side bar with three tabs: emblem pictures, the user's saved seal templates and the
 * built-in seals. The lists are filled once from the program's resources and the library folder,
 * and the template list again whenever its folder changes. An emblem is put straight into the
 * selected seal of the active document, while templates and built-in seals leave through the
 * insertTempSeal() signal. Row positions and row texts carry meaning: they tell built-in entries
 * from files, give the kind of seal and name the file to open or delete.
 */
#include "app/CJiHeBar.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGraphicsItem>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>

#include "app/QIconListWidget.h"
#include "app/QSealSysWidget.h"
#include "app/QSealTmpListWidget.h"
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "core/sealimage.h"
#include "document/CMyMdiSubWindow.h"
#include "document/DialogSeam.h"
#include "document/SealDocFile.h"
#include "document/sealfolders.h"

namespace {

// Files of a folder matching the pattern in any letter case, sorted by name (case-sensitive).
QStringList libraryFiles(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    // A library without this folder gives an empty list, which the callers treat like an empty
    // folder. The names come back without a path.
    if (!dir.exists())
        return {};
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name);
    return dir.entryList();
}

bool askDelete(const QString &text)
{
    SealMessage message;
    message.icon = QMessageBox::Question;
    message.title = CJiHeBar::tr("警告");
    message.text = text;
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.buttonTexts = {{QMessageBox::Yes, CJiHeBar::tr("是")},
                           {QMessageBox::No, CJiHeBar::tr("否")}};
    return DialogSeam::instance()->showMessage(message) != QMessageBox::No;
}
} // namespace

QString CJiHeBar::libraryRoot()
{
    return sealLibraryRoot();
}

// Best called before a bar is built, since the constructor fills the lists and picks the watched
// folder from this root.
void CJiHeBar::setLibraryRoot(const QString &folder)
{
    setSealLibraryRoot(folder);
}

CJiHeBar::CJiHeBar(QToolBar *parent)
    : QToolBar(parent)
{
    setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    setFloatable(false);
    setMovable(false);
    setMinimumWidth(150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    pIconList = new QIconListWidget(this);
    pTmpList = new QSealTmpListWidget(this);
    pSysList = new QSealSysWidget(this);

    pTabWidget = new QTabWidget(this);
    pTabWidget->setMaximumWidth(185);
    pTabWidget->setTabPosition(QTabWidget::East);
    // The order is fixed: 0 emblems, 1 templates, 2 built-in seals. showStyle(), the isShow
    // queries, OnTabChange() and onItemDoubleClicked() all compare with these numbers.
    pTabWidget->addTab(pIconList, tr("徽标库"));
    pTabWidget->addTab(pTmpList, tr("扩展印章集"));
    pTabWidget->addTab(pSysList, tr("系统印章集"));
    addWidget(pTabWidget);
    // Done before currentChanged is connected below, so OnTabChange() does not run while the bar
    // is being built.
    pTabWidget->setCurrentIndex(2);

    loadIcons();
    loadLib();
    loadSysLib();

    // Templates saved, deleted or copied in by hand show at once.
    pLibWatcher = new QFileSystemWatcher(this);
    // Only a folder that exists at this moment is watched, as the watcher cannot take a missing
    // path.
    const QString libFolder = libraryRoot() + QStringLiteral("/SealLibs");
    if (QFileInfo(libFolder).isDir())
        pLibWatcher->addPath(libFolder);
    connect(pLibWatcher, &QFileSystemWatcher::directoryChanged, this, &CJiHeBar::reloadLib);

    connect(pTabWidget, &QTabWidget::currentChanged, this, &CJiHeBar::OnTabChange);
    connect(pIconList, &QListWidget::itemDoubleClicked, this, &CJiHeBar::onItemDoubleClicked);
}

void CJiHeBar::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    // The bar and its three lists are told together so that they work on the same document. A null
    // window makes OnUseIcon() and OnInsSysSeal() do nothing.
    pCurWindow = window;
    pIconList->OnSubWindowActivated(window);
    pTmpList->OnSubWindowActivated(window);
    pSysList->OnSubWindowActivated(window);
}

void CJiHeBar::showStyle(CJiHeBar::STYLE style)
{
    // Translates the style value into a tab index: style 0 opens tab 1 (templates), 1 opens tab 0
    // (emblems), 2 stays 2. A value outside that range shows the bar with its current tab.
    static const int tabOfStyle[] = {1, 0, 2};
    const int value = int(style);
    if (value >= 0 && value <= 2)
        pTabWidget->setCurrentIndex(tabOfStyle[value]);
    setVisible(true);
}

void CJiHeBar::setVisible(bool visible)
{
    // The signal follows the change, so a receiver asking the isShow queries gets the new state.
    // show() and hide() come through here too.
    QToolBar::setVisible(visible);
    emit statusChange();
}

bool CJiHeBar::isShowIconBarStyle() const
{
    // isVisible() also needs the parents to be shown, so this is false for every tab while the
    // main window is hidden.
    return isVisible() && pTabWidget->currentIndex() == 0;
}

bool CJiHeBar::isShowLibBarStyle() const
{
    return isVisible() && pTabWidget->currentIndex() == 1;
}

bool CJiHeBar::isShowSysLibBarStyle() const
{
    return isVisible() && pTabWidget->currentIndex() == 2;
}

QIcon CJiHeBar::getImgFromLibFile(const QString &path)
{
    const QImage preview = previewOfLibFile(path);
    return preview.isNull() ? QIcon() : QIcon(QPixmap::fromImage(preview));
}

QImage CJiHeBar::previewOfLibFile(const QString &path)
{
    QImage preview;
    // The result is not looked at; callers go by whether the image is null.
    readSealTemplatePreview(path, preview);
    return preview;
}

QList<QGraphicsItem *> CJiHeBar::getlstFromLibFile(const QString &path)
{
    return QSealTmpListWidget::getlstFromLibFile(path);
}

void CJiHeBar::loadIcons()
{
    // These 48 entries take rows 0 to 47 and have no text. Both delete commands for emblems count
    // on user files starting at row 48, so changing the range means changing them as well.
    for (int n = 2000; n <= 2047; ++n) {
        const QImage thumb = loadSealImage(QStringLiteral(":/icon/rc/icon/%1.gif").arg(n));
        pIconList->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(thumb)), QString()));
    }
    const QString folder = libraryRoot() + QStringLiteral("/SealIcons/");
    for (const QString &name : libraryFiles(folder, QStringLiteral("*.gif"))) {
        const QImage picture = loadSealImage(folder + name);
        // The row text is the bare file name, from which OnDelIcon() and OnDelAllIcon() later
        // build the path to delete.
        pIconList->addItem(
            new QListWidgetItem(QMyListWidgetBase::rowIcon(picture, pIconList->iconSize()), name));
    }
}

void CJiHeBar::loadLib()
{
    const QString folder = libraryRoot() + QStringLiteral("/SealLibs/");
    // Unreadable files get a placeholder as large as a preview: the list's uniform cells
    // take their size from one row, which must never be an empty one.
    for (const QString &name : libraryFiles(folder, QStringLiteral("*.qhzl")))
        pTmpList->addItem(new QListWidgetItem(
            QMyListWidgetBase::rowIcon(previewOfLibFile(folder + name), pTmpList->iconSize()),
            name));
}

void CJiHeBar::reloadLib()
{
    // The name is copied first because clear() deletes the items. If that file is gone after the
    // reload, no row is made current again.
    QListWidgetItem *current = pTmpList->currentItem();
    const QString currentName = current ? current->text() : QString();
    pTmpList->clear();
    loadLib();
    if (currentName.isEmpty())
        return;
    const QList<QListWidgetItem *> same = pTmpList->findItems(currentName, Qt::MatchExactly);
    if (!same.isEmpty())
        pTmpList->setCurrentItem(same.first());
}

void CJiHeBar::loadSysLib()
{
    // Kinds run downwards, so row r holds kind 24 - r: row 0 is kind 24 and row 23 is kind 1.
    // OnInsSysSeal() reverses the same sum.
    for (int kind = 24; kind >= 1; --kind)
        pSysList->addItem(new QListWidgetItem(createSealIcon(120, 120, SEAL_TYPE(kind)), QString()));
}

void CJiHeBar::OnUseIcon()
{
    if (!pCurWindow)
        return;
    // Goes on only when the single selected item really is a CSealBase, the type that carries an
    // emblem here.
    auto *seal = dynamic_cast<CSealBase *>(pCurWindow->getCurSelectSingleSeal());
    if (!seal)
        return;
    const int row = pIconList->currentRow();
    if (row < 0)
        return;
    const QString path = QIconListWidget::iconPathOfRow(row, pIconList->item(row)->text());
    // An unreadable file would leave the seal with an empty emblem.
    if (!QIconListWidget::isReadableEmblem(this, path))
        return;
    // All early returns stand above this line, so a receiver of emblemAboutToChange() also gets
    // emblemChanged() once the seal has been altered and the view updated.
    emit emblemAboutToChange();
    seal->sealIcon.setColorFromPen(true);
    seal->sealIcon.bHasIcon = true;
    seal->sealIcon.bStarIcon = false;
    seal->sealIcon.LoadIconBmp(path);
    pCurWindow->setDocModidy(true);
    pCurWindow->updateView();
    emit emblemChanged();
}

void CJiHeBar::onItemDoubleClicked(QListWidgetItem *)
{
    if (pTabWidget->currentIndex() == 0)
        OnUseIcon();
}

void CJiHeBar::OnInsSysSeal()
{
    if (!pCurWindow)
        return;
    const int row = pSysList->currentRow();
    if (row < 0 || row > 23)
        return;
    // Row 5 gives kind 19, the one whose picture loadSysLib() put there.
    auto *seal = dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(24 - row)));
    if (!seal)
        return;
    // Coloured before it is sent, so the seal arrives in the document's current colour. The bar
    // keeps no pointer to it afterwards.
    seal->SetColor(pCurWindow->curColor);
    emit insertTempSeal({seal});
}

void CJiHeBar::OnInsTmp()
{
    QListWidgetItem *item = pTmpList->currentItem();
    const QString name = item ? item->text() : QString();
    QList<QGraphicsItem *> items;
    // Without a current row the list stays empty, yet the signal is still sent, so receivers have
    // to cope with an empty list.
    if (item)
        items = getlstFromLibFile(libraryRoot() + QStringLiteral("/SealLibs/") + name);
    emit insertTempSeal(items);
}

void CJiHeBar::OnTabChange(int index)
{
    // The template and built-in tabs get a wide bar for 120-pixel previews, the emblem tab a
    // narrow one for 80-pixel pictures. Any other index, such as -1, leaves the sizes alone but is
    // still signalled.
    if (index == 1 || index == 2) {
        setMaximumWidth(350);
        pTmpList->setMaximumWidth(260);
        pSysList->setMaximumWidth(260);
        pTmpList->setIconSize(QSize(120, 120));
    } else if (index == 0) {
        setMaximumWidth(140);
        pTmpList->setMaximumWidth(120);
        pSysList->setMaximumWidth(120);
        pIconList->setMaximumWidth(120);
        pIconList->setIconSize(QSize(80, 80));
    }
    emit statusChange();
}

void CJiHeBar::OnCloseBar()
{
    setVisible(false);
}

// Deletes the named files of a folder and takes out their rows (found by name, since a
// reload while the question was open may have moved them). A file that stays keeps its row,
// and the files that stayed are told in one "警告".
void CJiHeBar::deleteFiles(QListWidget *list, const QStringList &names, const QString &folder)
{
    QStringList kept;
    for (const QString &name : names) {
        // The three parts are simply joined, so the folder has to begin and end with a slash.
        const QString path = libraryRoot() + folder + name;
        QFile file(path);
        // A file already gone (taken away by another program) is what was asked for.
        if (file.remove() || !QFileInfo::exists(path)) {
            // Deleting an item takes its row out of the list. If a reload has already removed the
            // row, nothing is found and nothing happens.
            qDeleteAll(list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else {
            qWarning("cannot delete %s: %s", qPrintable(path), qPrintable(file.errorString()));
            kept << QDir::toNativeSeparators(path) + tr("文件删除出错！");
        }
    }
    if (!kept.isEmpty())
        sealCritical(this, tr("警告"), kept.join(QLatin1Char('\n')));
}

namespace {
QStringList rowTexts(const QListWidget *list, int first)
{
    // Copies the texts, because deleteFiles() removes rows as it goes and indexes taken beforehand
    // would shift.
    QStringList texts;
    for (int row = first; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
} // namespace

void CJiHeBar::OnDelIcon()
{
    const int row = pIconList->currentRow();
    // Covers both the built-in emblems, which have no file to delete, and -1 for no current row.
    if (row < 48)
        return;
    const QString name = pIconList->item(row)->text();
    if (!askDelete(tr("确定要删除图符：") + name + tr("吗？")))
        return;
    deleteFiles(pIconList, {name}, QStringLiteral("/SealIcons/"));
}

void CJiHeBar::OnDelAllIcon()
{
    if (!askDelete(tr("确定要删除全部扩展图符吗？")))
        return;
    // Starting at 48 spares the built-in rows, whose empty text would otherwise give the path of
    // the folder itself.
    deleteFiles(pIconList, rowTexts(pIconList, 48), QStringLiteral("/SealIcons/"));
}

void CJiHeBar::OnDelTmp()
{
    const int row = pTmpList->currentRow();
    if (row < 0)
        return;
    // The name is copied before the question, since the folder watcher may reload the list and
    // delete the item while the box is open.
    const QString name = pTmpList->item(row)->text();
    if (!askDelete(tr("确定要删除模版：") + name + tr("吗？")))
        return;
    deleteFiles(pTmpList, {name}, QStringLiteral("/SealLibs/"));
}

void CJiHeBar::OnDelAllTmp()
{
    if (!askDelete(tr("确定要删除全部模版吗？")))
        return;
    // The names are gathered only after the answer, so they match the list as it stands then,
    // including any reload in between.
    deleteFiles(pTmpList, rowTexts(pTmpList, 0), QStringLiteral("/SealLibs/"));
}
