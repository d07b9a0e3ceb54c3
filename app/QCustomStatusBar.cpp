/*
 * Builds a row of picture and text labels once and then rewrites their contents as the active
 * document, the mouse, the printer and the window state change. showDocStatus() switches between
 * product information and document values, and the narrower setters refresh single fields in
 * between. Pair 3 serves both modes: it holds the web address or the saved state. Lengths arrive
 * in hundredths of a millimetre and are divided by 100 for display.
 */
#include "app/QCustomStatusBar.h"

#include "core/sealimage.h"
#include "document/CMyMdiSubWindow.h"

#include <QLabel>
#include <QPixmap>

namespace {

QPixmap statusPicture(const char *file)
{
    return QPixmap::fromImage(
        loadSealImage(QStringLiteral(":/statusBar/rc/statusBar/") + QLatin1String(file)));
}

} // namespace

QCustomStatusBar::QCustomStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // The labels must exist before showDocStatus() writes to them; the null window selects the
    // product information.
    initUI();
    showDocStatus(nullptr);
}

void QCustomStatusBar::initUI()
{
    // Indexed by pair; setSaveStatus() later replaces the colour of pair 3.
    static const char *const colours[5] = {"color:red;", "color:red;", "color:blue;",
                                           "color:green;", "color:blue;"};
    leftCap = new QLabel(this);
    leftCap->setPixmap(statusPicture("right.png"));
    addWidget(leftCap, 0);
    for (int i = 0; i < 5; ++i) {
        pictures[i] = new QLabel(this);
        addWidget(pictures[i], 0);
        texts[i] = new QLabel(this);
        texts[i]->setStyleSheet(QLatin1String(colours[i]));
        addWidget(texts[i], 0);
    }
    languageLabel = new QLabel(QStringLiteral("简体中文"), this);
    addPermanentWidget(languageLabel, 0);
    rightCap = new QLabel(this);
    rightCap->setPixmap(statusPicture("left.png"));
    addPermanentWidget(rightCap, 0);
}

QString QCustomStatusBar::productWebAddress()
{
    return QStringLiteral("http://www.jiangyuqinghe.example");
}

// Indexes the label array directly, so pair must be 0 to 4.
void QCustomStatusBar::setPicture(int pair, const char *file)
{
    pictures[pair]->setPixmap(statusPicture(file));
}

void QCustomStatusBar::showDocStatus(CMyMdiSubWindow *window)
{
    if (!window) {
        setPicture(0, "eye.png");
        texts[0]->setText(QStringLiteral("江屿青禾应用软件公司"));
        setPicture(1, "soft.png");
        texts[1]->setText(QStringLiteral("墨钤工坊13.0"));
        setPicture(3, "web.png");
        texts[3]->setText(productWebAddress());
        return;
    }
    setPicture(0, "x.png");
    texts[0]->setText(QStringLiteral("0.00mm"));
    texts[0]->setMinimumWidth(70);
    setPicture(1, "y.png");
    texts[1]->setText(QStringLiteral("0.00mm"));
    texts[1]->setMinimumWidth(70);
    setPicture(2, "page.png");
    texts[2]->setText(QStringLiteral("0.00mm x 0.00mm"));
    setPageSizeText(window->getPageSize());
    setPicture(3, "save.png");
    // The window reports "modified" while the label wants "saved", hence the negation.
    setSaveStatus(!window->docIsModify());
    setPicture(4, "printer.png");
    texts[4]->setText(curPrinterName);
}

void QCustomStatusBar::setSaveStatus(bool saved)
{
    if (saved) {
        texts[3]->setStyleSheet(QStringLiteral("color:green;"));
        texts[3]->setText(QStringLiteral("Saved!"));
    } else {
        texts[3]->setStyleSheet(QStringLiteral("color:red;"));
        texts[3]->setText(QStringLiteral("Modied!"));
    }
}

// "%7.2f": two decimals, right-aligned in seven characters.
QString QCustomStatusBar::fixed(double value)
{
    return QStringLiteral("%1").arg(value, 7, 'f', 2);
}

// A size of 21000 x 29700 becomes 210.0 and 297.0; each takes six characters with its decimals, so
// fixed() puts one space in front of it.
void QCustomStatusBar::setPageSizeText(QSizeF size)
{
    texts[2]->setText(fixed(size.width() / 100.0) + QStringLiteral("mm x ")
                      + fixed(size.height() / 100.0) + QStringLiteral("mm"));
}

void QCustomStatusBar::setMousePos(QPointF pos)
{
    texts[0]->setText(fixed(pos.x() / 100.0) + QStringLiteral("mm"));
    texts[1]->setText(fixed(pos.y() / 100.0) + QStringLiteral("mm"));
}

void QCustomStatusBar::setPrinterName(QString name, bool show)
{
    // Kept even when show is false, so that the next showDocStatus() with a window can put the
    // name into pair 4.
    curPrinterName = name;
    if (show)
        texts[4]->setText(name);
}

void QCustomStatusBar::showMax(bool maximised)
{
    // Maximised gives the same two pictures initUI() starts with; otherwise the caps trade files.
    leftCap->setPixmap(statusPicture(maximised ? "right.png" : "left.png"));
    rightCap->setPixmap(statusPicture(maximised ? "left.png" : "right.png"));
}
