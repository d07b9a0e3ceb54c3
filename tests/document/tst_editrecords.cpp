// Edit records on a live page: every record kind toggles between its two states, the
// literal results of moves, alignments, colour, layers, deletion and resizing, element
// snapshots restoring every field, and who keeps the items that leave the page.
#include "core/CSealBase.h"
#include "core/SealFactory.h"
#include "core/SealItemList.h"
#include "core/sealrandom.h"
#include "document/CEditCentOpBase.h"
#include "document/CEditChangeColor.h"
#include "document/CEditChangeLayer.h"
#include "document/CEditChangeSize.h"
#include "document/CEditDelSeal.h"
#include "document/CEditDrawItemRecords.h"
#include "document/CEditElementRecords.h"
#include "document/CEditZuHeSeal.h"
#include "document/CRecordCtrl.h"
#include "document/LabelGraphicsView.h"
#include "seals/CZhuHeSeal.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <cstring>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>

namespace {

// Four decimals (0.1 micrometre): the slanted line's assignment derives its frame from
// the slant with pi taken as 3.1415926, a millionth of a millimetre off.
QString num(double v)
{
    // Fixed notation with four decimals means two values print alike when they round to the same
    // 0.0001, so a text comparison overlooks smaller drift. The tests that need every bit compare
    // bytesOf or the raw words of the doubles instead.
    return QString::number(v, 'f', 4);
}

QString pt(QPointF p)
{
    return num(p.x()) + "," + num(p.y());
}

// The item as the item list stores it.
QByteArray bytesOf(QGraphicsItem *item)
{
    // The item is wrapped in a one-element list because the stream operator used here is the one
    // for item lists. Comparing two such arrays is stricter than comparing describeSeal texts: it
    // also shows differences below the fourth decimal and in fields the texts leave out.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QList<QGraphicsItem *>{item};
    return bytes;
}

QString tagOf(const QGraphicsItem *item)
{
    // The tag is whatever make() or a counted class put under data key 0. An item without one
    // gives an empty string.
    return item->data(0).toString();
}

QString describeRun(const CWenZi &w)
{
    // The order of these fields is fixed by the literal text that
    // elementSnapshotsRestoreEveryField expects. Flags print as 0 or 1. The placements follow in
    // list order, so a run that was laid out again shows up by their number as well as by their
    // values.
    QStringList p{w.strFontName, w.strText, num(w.dWidth), num(w.dHeight), num(w.dZiWidth),
                  num(w.dZiHeight), num(w.dXOffset), num(w.dYOffset), QString::number(w.iRowNum),
                  num(w.dHuanPaiJiao), QString::number(w.iPenWidth), QString::number(w.bHengPai),
                  QString::number(w.bLetToRight), QString::number(w.bHuanPai),
                  QString::number(w.bArtAtTop), QString::number(w.bHollow),
                  QString::number(w.bXieTi), QString::number(w.bXiPenWidth), num(w.dWenZiJiao)};
    for (const CWenZiPt &z : w.lstZiPt)
        p << "(" + pt(z.ptOffset) + " " + num(z.dZiJiao) + " " + num(z.dPenWidth) + " " +
                 num(z.dZiWidth) + " " + num(z.dZiHeight) + ")";
    return p.join(' ');
}

// Everything the records of this layer can change on one seal or drawing item.
QString describeSeal(CSealBase *s)
{
    // The pointer is used unchecked, so it has to be a seal. Each optional element below is
    // introduced by its own word such as "liner" or "inner"; without these words two elements with
    // the same numbers could be mistaken for each other when one of them is absent.
    QStringList p{QString::number(s->iSealType), pt(s->GetCenterPt()), s->sealColor.name()};
    const CKuang &k = s->mainKuang;
    p << num(k.dHeight) << num(k.dWidth) << num(k.dLineWidth) << QString::number(k.kuangType)
      << num(k.dQieJiao);
    const CWenLine &l = k.wenLine;
    p << "lines" << num(l.dLineWidth) << QString::number(l.iLineNum) << QString::number(l.bZhiXian)
      << QString::number(l.bPoWai) << QString::number(l.bPoNei) << QString::number(l.bFullRandom);
    if (CChenLine *c = s->GetChenXianPtr())
        p << "liner" << num(c->dLineWidth) << num(c->dJianJu);
    if (CChenLine *c = s->GetNeiKuangPtr())
        p << "inner" << num(c->dLineWidth) << num(c->dJianJu);
    for (CWenZi *w : {s->GetDiYiWenZiPtr(), s->GetDiErWenZiPtr(), s->GetDiSanWenZiPtr(),
                      s->GetDiSiWenZiPtr()}) {
        if (w)
            p << "run" << describeRun(*w);
    }
    if (CBianMa *b = s->GetSealBianMaPtr())
        p << "code" << b->strFontName << b->strText << num(b->dZiWidth) << num(b->dZiHeight)
          << num(b->dLong) << num(b->dLiKuang) << num(b->dAngle) << QString::number(b->iPenWidth)
          << QString::number(b->bAtKuang) << QString::number(b->bAtTop)
          << QString::number(b->bXieTi) << QString::number(b->bHollow);
    if (CZhuanLun *z = s->GetZhuanLunXianPtr())
        p << "band" << num(z->dLineWidth) << num(z->dWidth) << num(z->dHeight) << num(z->dJianJu)
          << num(z->dXOffset) << num(z->dYOffset) << QString::number(z->bCenterLine)
          << QString::number(z->bToMainKuang);
    // The picture is represented by its width alone, and the emblem's own colour is not part of
    // the text. A change to either needs a check of its own, as colourOfGroups does for the colour
    // through the bytes.
    const CIcon &i = s->sealIcon;
    p << "icon" << QString::number(i.bHasIcon) << QString::number(i.bStarIcon) << num(i.dLineWidth)
      << num(i.dWidth) << num(i.dHeight) << num(i.dXOffset) << num(i.dYOffset)
      << QString::number(i.bImageWhiteTran) << QString::number(i.bColorFromPen)
      << num(i.dWenXianWidth) << QString::number(i.iWenXianNum)
      << QString::number(i.bWenXianZhiXian) << QString::number(i.iconImage.width());
    // The last three blocks depend on the class rather than on an element pointer: they add the
    // values that only slanted lines, arcs and tables carry, so the texts of the drawing-item rows
    // differ when just those values change.
    if (auto *r = dynamic_cast<CRenYXSeal *>(s))
        p << "slant" << QString::number(r->GetQinJ());
    if (auto *h = dynamic_cast<CHuXSeal *>(s))
        p << "arc" << QString::number(h->iStartJiao) << QString::number(h->iEndJiao)
          << QString::number(h->bArc);
    if (auto *t = dynamic_cast<CTableSeal *>(s))
        p << "table" << QString::number(t->rowNum) << QString::number(t->colNum)
          << num(t->neiLineWidth);
    return p.join(' ');
}

QList<QGraphicsItem *> topItems(LabelGraphicsView &view)
{
    QList<QGraphicsItem *> top;
    // The scene lists group members beside the groups themselves. Keeping only the items without a
    // parent leaves one entry for each group, and descending order puts the topmost first, so an
    // item's position in the result is its place in the stacking.
    for (QGraphicsItem *item : view.getScene()->items(Qt::DescendingOrder)) {
        if (!item->parentItem())
            top << item;
    }
    return top;
}

// The page as a text: top-level items topmost first, groups with their members.
QString pageState(LabelGraphicsView &view)
{
    QStringList lines;
    for (QGraphicsItem *item : topItems(view)) {
        // A group is written with its members in brackets, for example "G [C: ... | D: ...]", so a
        // member that left its group changes the text even when its position and colour are the
        // same. Items that are neither group nor seal are skipped.
        if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
            QStringList members;
            for (QGraphicsItem *m : group->childItems())
                members << tagOf(m) + ": " + describeSeal(dynamic_cast<CSealBase *>(m));
            lines << tagOf(item) + " [" + members.join(" | ") + "]";
        } else if (auto *seal = dynamic_cast<CSealBase *>(item)) {
            lines << tagOf(item) + ": " + describeSeal(seal);
        }
    }
    return lines.join('\n');
}

// The short form of the page for order checks: "G B A" means that G lies on top and A at the
// bottom. Members of groups do not appear.
QString stacking(LabelGraphicsView &view)
{
    QStringList tags;
    for (QGraphicsItem *item : topItems(view))
        tags << tagOf(item);
    return tags.join(' ');
}

// Builds a seal of the given type through the factory and checks that it has the class asked for.
// The centre is in millimetres. The item starts without a scene; it belongs to the caller until it
// is added to a group or a view.
template<class T>
T *make(SEAL_TYPE type, const QString &tag, QPointF centre, QColor colour = QColor(255, 0, 0))
{
    auto *item = dynamic_cast<T *>(createSeal(type));
    Q_ASSERT(item);
    item->setData(0, tag);
    item->SetCenterPt(centre);
    item->SetColor(colour);
    return item;
}

// A page of a round seal with every element (A), a rectangle (B) and a group G of two
// stars (C at (20, 20), D at (40, 20) mm), added A, B, G: G is on top.
struct Page
{
    // The view is held by value and the items by plain pointer: the page looks after the items,
    // and the pointers are of use only while the view lives.
    LabelGraphicsView view;
    CSealBase *a;
    CSealBase *b;
    CZhuHeSeal *g;
    CSealBase *c;
    CSealBase *d;
    CSealBase *e = nullptr; // the drawing item of a drawing-item row

    Page()
    {
        // Page sizes and rectangles are in page units, 100 to the millimetre, while centres are in
        // millimetres. 21000 x 29700 is therefore a page of 210 x 297 mm.
        view.setPageSize(QSizeF(21000, 29700));
        a = make<CSealBase>(ST_YUANZL1, "A", QPointF(50, 60));
        b = make<CSealBase>(ST_JUXINX, "B", QPointF(100, 80));
        c = make<CSealBase>(ST_STARX, "C", QPointF(20, 20), QColor(0, 0, 255));
        d = make<CSealBase>(ST_STARX, "D", QPointF(40, 20), QColor(0, 128, 0));
        g = new CZhuHeSeal(nullptr);
        g->setData(0, "G");
        // The members are given their centres before they are grouped, and the group is put on the
        // page as one item. C and D get there as its children and are not passed to addSealItems
        // themselves.
        g->addToGroup({c, d});
        add({a, b, g});
    }
    // Taking the list by value turns a braced list at the call into a named, modifiable one that
    // can be handed on to the view.
    void add(QList<QGraphicsItem *> items) { view.addSealItems(items); }
};

// The order of the enumerators carries meaning. Kinds before Centre are commands that change the
// page when the record is made; Centre and those after it are snapshots made after the change. A
// new kind has to go on its proper side, because isSnapshot tests nothing but the position.
enum RecordKind {
    Move, SameXY, SameX, SameY, SameLeft, SameRight, SameTop, SameBottom, PageLeft, PageRight,
    PageTop, PageBottom, Colour, Delete, Layer, Size, Centre, Frame, Liner, PatternLines, TextRun,
    RunAngle, Placement, CodeRun, Emblem, WheelBand, HorizontalLine, VerticalLine, SlantedLine,
    Arc, Star, Table, Picture
};

bool isSnapshot(RecordKind kind)
{
    return kind >= Centre;
}

// The drawing-item rows edit an item of their own kind, put on the page first.
void addDrawingItem(RecordKind kind, Page &p)
{
    // Maps the drawing-item kinds to the seal type they edit. A kind that is not in the table
    // leaves p.e null, which undoDropsStaleNoisePictures uses to tell whether the edited seal is E
    // or A.
    static const QHash<int, SEAL_TYPE> kinds{{HorizontalLine, ST_SHUIPX}, {VerticalLine, ST_SHUZX},
                                             {SlantedLine, ST_RENYX}, {Arc, ST_HUX},
                                             {Star, ST_STARX}, {Table, ST_TABLE},
                                             {Picture, ST_IMAGE}};
    if (!kinds.contains(kind))
        return;
    // E is added after A, B and G and so lies on top of them. This has to happen before the page
    // text is taken, or E would appear as part of the change under test.
    p.e = make<CSealBase>(kinds.value(kind), "E", QPointF(70, 90));
    p.add({p.e});
}

// Makes the record of the kind on the page. Command records apply themselves; for the
// snapshot kinds the live element is changed here first, as a property page does.
CEditRecord *makeRecord(RecordKind kind, Page &p)
{
    LabelGraphicsView *v = &p.view;
    const QList<QGraphicsItem *> abg{p.a, p.b, p.g};
    // The run belongs to seal A, and the records of the text kinds keep pointing at it. Seal A
    // therefore has to outlive such a record's use.
    CWenZi *run = p.a->GetDiYiWenZiPtr();
    switch (kind) {
    // The alignment kinds get several items because they move the others towards a reference; the
    // edge alignments take the first item, here A, as that reference. The move is given in
    // millimetres, 1.5 to the right and 2 up.
    case Move: return new CEditMove(v, abg, QPointF(1.5, -2));
    case SameXY: return new CEditSameXY(v, {p.g, p.a, p.b});
    case SameX: return new CEditSameX(v, abg);
    case SameY: return new CEditSameY(v, abg);
    case SameLeft: return new CEditSameLeft(v, abg);
    case SameRight: return new CEditSameRight(v, abg);
    case SameTop: return new CEditSameTop(v, abg);
    case SameBottom: return new CEditSameBottom(v, abg);
    case PageLeft: return new CEditSamePageLeft(v, abg);
    case PageRight: return new CEditSamePageRight(v, abg);
    case PageTop: return new CEditSamePageTop(v, abg);
    case PageBottom: return new CEditSamePageBottom(v, abg);
    // Black differs from the red of both A and B, so the change is visible in the page text of
    // either seal.
    case Colour: return new CEditChangeColor(v, {p.a, p.b}, QColor(0, 0, 0));
    case Delete: return new CEditDelSeal(v, {p.b});
    // Layers count from the top, starting at 0. With G, B and A on the page, 2 is the bottom layer
    // and G comes from layer 0.
    case Layer: return new CEditChangeLayer(v, p.g, 2);
    case Size: return new CEditChangeSize(v, p.b, QRectF(1000, 2000, 3000, 4000));
    // The pattern of the snapshot kinds: copy the old value, change the live element, then make
    // the record with the live object and the old copy. Copying after the change would leave the
    // record with nothing to go back to.
    case Centre: {
        const QPointF old = p.a->GetCenterPt();
        p.a->SetCenterPt(QPointF(7, 8));
        return new CEditChangeSingleCenter(v, p.a, old);
    }
    case Frame: {
        // The copy is a separate frame object, while the record gets the address of the frame
        // inside the seal. Undo can thus write into the seal without looking up the frame again.
        const CKuang old(p.a->mainKuang);
        p.a->mainKuang.dWidth = 33;
        p.a->mainKuang.dLineWidth = 0.7;
        return new CEditChangeSingleKuang(v, &p.a->mainKuang, old);
    }
    case Liner: {
        const CChenLine old(*p.a->GetChenXianPtr());
        p.a->GetChenXianPtr()->dJianJu = 1.25;
        return new CEditChangeSingleChenLine(v, p.a->GetChenXianPtr(), old);
    }
    case PatternLines: {
        const CWenLine old(p.a->mainKuang.wenLine);
        p.a->mainKuang.wenLine.iLineNum = 12;
        p.a->mainKuang.wenLine.bZhiXian = true;
        return new CEditChangeWenLine(v, &p.a->mainKuang.wenLine, old);
    }
    case TextRun: {
        // The copy includes the list of character placements, not only the text and sizes, so undo
        // can bring back fine-tuned characters too.
        const CWenZi old(*run);
        run->strText = "新的文字";
        run->dZiHeight = 6.5;
        return new CEditChangeWenZi(v, run, old);
    }
    case RunAngle: {
        const double old = run->dWenZiJiao;
        run->dWenZiJiao = 30;
        return new CEditChangeWenZiJiao(v, run, old);
    }
    case Placement: {
        // The layout makes sure that the list has entries before index 1 is read. The run needs at
        // least two characters; operateToggles checks this before it gets here.
        run->InitWenZiPtArr();
        const CWenZiPt old(run->lstZiPt.at(1));
        run->lstZiPt[1].ptOffset = QPointF(0.5, -0.25);
        run->lstZiPt[1].dZiJiao = 12;
        return new CEditChangeWenZiPt(v, run, 1, old);
    }
    case CodeRun: {
        const CBianMa old(*p.a->GetSealBianMaPtr());
        p.a->GetSealBianMaPtr()->strText = "1234567890123";
        // Inverting the old flag guarantees a difference whatever the factory's default for it is.
        p.a->GetSealBianMaPtr()->bAtTop = !old.bAtTop;
        return new CEditSingleBianMa(v, p.a->GetSealBianMaPtr(), old);
    }
    case Emblem: {
        const CIcon old(p.a->sealIcon);
        p.a->sealIcon.dWidth = 9;
        p.a->sealIcon.dYOffset = -2;
        return new CEditSingleIcon(v, &p.a->sealIcon, old);
    }
    case WheelBand: {
        const CZhuanLun old(*p.a->GetZhuanLunXianPtr());
        p.a->GetZhuanLunXianPtr()->dHeight = 4.5;
        p.a->GetZhuanLunXianPtr()->dXOffset = 1;
        return new CEditSingleZhuanLun(v, p.a->GetZhuanLunXianPtr(), old);
    }
    default: break;
    }

    // Drawing-item snapshots: the row's item is on the page already; its old state is
    // copied by the kind's assignment.
    CSealBase *fresh = p.e;
    // The casts below are unchecked. They rely on addDrawingItem having been called with the same
    // kind, so that p.e is an item of the matching class.
    switch (kind) {
    case HorizontalLine: {
        auto *live = static_cast<CShuiPXSeal *>(fresh);
        // Graphics items cannot be copy-constructed, so the old state is a default item that is
        // then assigned to. This item lives on the stack and ends with the function; the record
        // has to take over its state while it is being made.
        CShuiPXSeal old;
        old = *live;
        live->mainKuang.dWidth = 55;
        live->SetCenterPt(QPointF(71, 91));
        return new CEditShuiPingXian(v, live, old);
    }
    case VerticalLine: {
        auto *live = static_cast<CShuZXSeal *>(fresh);
        CShuZXSeal old;
        old = *live;
        live->mainKuang.dHeight = 25;
        live->SetColor(QColor(0, 0, 255));
        return new CEditChangeVerLineSeal(v, live, old);
    }
    case SlantedLine: {
        auto *live = static_cast<CRenYXSeal *>(fresh);
        CRenYXSeal old;
        old = *live;
        // The change goes through the slant and not through the frame. The assignment above works
        // out a frame from the slant too, which is why the page texts of this row agree to four
        // decimals and not to the last bit.
        live->ChangeQinJ(30);
        return new CEditRenYiLine(v, live, old);
    }
    case Arc: {
        auto *live = static_cast<CHuXSeal *>(fresh);
        CHuXSeal old;
        old = *live;
        // Start, end and the arc flag are all changed, so the row covers each of the three values
        // that describeSeal prints for an arc.
        live->SetStartJiao(10);
        live->SetEndJiao(200);
        live->SetArc(true);
        return new CEditHuLine(v, live, old);
    }
    case Star: {
        auto *live = static_cast<CStarXSeal *>(fresh);
        CStarXSeal old;
        old = *live;
        live->SetSize(2000, 1800);
        return new CEditChangeStarSeal(v, live, old);
    }
    case Table: {
        auto *live = static_cast<CTableSeal *>(fresh);
        CTableSeal old;
        old = *live;
        // Rows, columns and inner line width are the three values specific to tables in the page
        // text; the record has to carry all of them back together.
        live->SetRowNum(5);
        live->SetColNum(2);
        live->SetNeiLineWidth(0.45);
        return new CEditChangeTableSeal(v, live, old);
    }
    case Picture: {
        auto *live = static_cast<CImageSeal *>(fresh);
        CImageSeal old;
        old = *live;
        live->SetSize(3000, 1500);
        live->SetCenterPt(QPointF(10, 10));
        return new CEditChangeImageSeal(v, live, old);
    }
    default: break;
    }
    // Reached only for a kind without a case in either switch. The callers check for null before
    // they use the record.
    return nullptr;
}

// A seal that counts the instances alive, to show who frees items off the page.
class CountedSeal : public CSealBase
{
public:
    explicit CountedSeal(const QString &tag)
        : CSealBase(QPointF(0, 0), QColor(255, 0, 0))
    {
        // The tag is set here because these seals do not pass through make(). The frame of 10 x 10
        // mm gives them an extent on the page.
        setData(0, tag);
        mainKuang.dWidth = 10;
        mainKuang.dHeight = 10;
        ++alive;
    }
    // Runs through the virtual destructor of the base class, so a deletion by way of a plain item
    // pointer is counted as well.
    ~CountedSeal() override { --alive; }
    // One counter for the whole program, not for each test. It is meaningful only when a test
    // starts from zero, and an instance left over from one test would shift the numbers of the
    // next.
    static int alive;
};
int CountedSeal::alive = 0;

class CountedGroup : public CZhuHeSeal
{
public:
    // Counts groups apart from seals. Groups of the plain class, such as those built with new
    // CZhuHeSeal, are not included.
    CountedGroup() : CZhuHeSeal(nullptr) { ++alive; }
    ~CountedGroup() override { --alive; }
    static int alive;
};
int CountedGroup::alive = 0;

} // namespace

// Lets the enum be used as a column type in addColumn and QFETCH. The macro has to stand at global
// scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(RecordKind)

class TestEditRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
    // _data is not a test itself: it fills the table for the slot of the same name, which then
    // runs once for each row.
    void operateToggles_data();
    void operateToggles();
    void moveAndEdgeAlignments();
    void groupsInAlignments();
    void groupCentresComeBackExactly();
    void pageAlignments();
    void alignmentsThatMoveNothing();
    void colourOfGroups();
    void resizeUndoGivesBackEarlierBytes_data();
    void resizeUndoGivesBackEarlierBytes();
    void undoDropsStaleNoisePictures_data();
    void undoDropsStaleNoisePictures();
    void layers();
    void deletion();
    void deleteAllRestoresTheStacking();
    void undoneDeletionDrawsThePageAsBefore();
    void resizeUndoRestoresFrameAndCentre();
    void textRunAndPlacements();
    void elementSnapshotsRestoreEveryField();
    void emblemSnapshotGivesBackEveryBit();
    void itemsOffThePageAreKeptAndFreed();
    void groupsOffThePageAreFreedOnce_data();
    void groupsOffThePageAreFreedOnce();
};

void TestEditRecords::operateToggles_data()
{
    QTest::addColumn<RecordKind>("kind");
    // The row names are what a failing run prints, and they can be given on the command line to
    // run one row alone. The kind goes into the table as the enum value, from which the test
    // derives everything else.
    const QList<QPair<const char *, RecordKind>> rows{
        {"move", Move}, {"same centre", SameXY}, {"same x", SameX}, {"same y", SameY},
        {"same left", SameLeft}, {"same right", SameRight}, {"same top", SameTop},
        {"same bottom", SameBottom}, {"page left", PageLeft}, {"page right", PageRight},
        {"page top", PageTop}, {"page bottom", PageBottom}, {"colour", Colour},
        {"delete", Delete}, {"layer", Layer}, {"size", Size}, {"centre snapshot", Centre},
        {"frame", Frame}, {"pattern lines", PatternLines}, {"text run", TextRun},
        {"run angle", RunAngle}, {"character placement", Placement}, {"code run", CodeRun},
        {"wheel band", WheelBand},
        {"horizontal line", HorizontalLine}, {"vertical line", VerticalLine},
        {"slanted line", SlantedLine}, {"arc", Arc}, {"star", Star}, {"table", Table},
        {"picture item", Picture}};
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.second;
}

void TestEditRecords::operateToggles()
{
    QFETCH(RecordKind, kind);
    Page p;
    QVERIFY(p.a->GetChenXianPtr() && p.a->GetSealBianMaPtr() && p.a->GetZhuanLunXianPtr());
    QVERIFY(p.a->GetDiYiWenZiPtr());
    // The layout happens before the first page text is taken. The placement kind lays the run out
    // again while its record is made; without this call the list could appear for the first time
    // there, and undo would then not lead back to the text taken before.
    p.a->GetDiYiWenZiPtr()->InitWenZiPtArr();
    QVERIFY(p.a->GetDiYiWenZiPtr()->lstZiPt.size() > 1);
    addDrawingItem(kind, p);
    // Building the page marks the document as modified. Clearing the mark makes the checks below
    // speak about the record alone.
    p.view.setDocModify(false);

    const QString before = pageState(p.view);
    // The spy is connected before the record is made, because a command record does its work, and
    // signals it, inside its constructor.
    QSignalSpy finished(&p.view, &LabelGraphicsView::OperateFinish);
    CEditRecord *record = makeRecord(kind, p);
    QVERIFY(record);
    // Both sorts of record start as done: a command has just applied itself, a snapshot describes
    // a change that is already on the page. The first toggle is therefore an undo.
    QVERIFY(record->bDone);
    const QString after = pageState(p.view);
    if (isSnapshot(kind)) {
        // Made after its change: it applied nothing and refreshed nothing.
        QCOMPARE(finished.count(), 0);
        QVERIFY(!p.view.docIsModify());
    } else {
        QVERIFY(p.view.docIsModify());
    }

    // From here the view's history owns the record. The mark and the spy are cleared again so that
    // what follows shows the effect of Undo and not of making the record.
    p.view.recordOperate(record);
    p.view.setDocModify(false);
    finished.clear();
    QVERIFY(p.view.Undo());
    const QString undone = pageState(p.view);
    QCOMPARE(undone, before);
    // Guards the row itself. If the change did not show in the page text, the comparison with the
    // earlier state would hold even for a record that does nothing.
    QVERIFY(undone != after);
    QVERIFY(p.view.docIsModify());
    QVERIFY(finished.count() >= 1);

    QVERIFY(p.view.Redo());
    QCOMPARE(pageState(p.view), after);
    // A second undo after the redo checks that the record still holds the old state once it has
    // been swapped back and forth, not just the first time.
    QVERIFY(p.view.Undo());
    QCOMPARE(pageState(p.view), undone);
}

void TestEditRecords::moveAndEdgeAlignments()
{
    // Line L: 40 x 1 mm at (100, 50), rectangle x 8000..12000, y 4950..5050 page units.
    // Star S: 12 x 12 mm at (30, 70), rectangle x 2400..3600, y 6400..7600.
    struct Case { const char *name; int kind; QPointF star; };
    // The expected centres follow from the edges. Left: 8000 - 2400 = 5600 units, so x goes from
    // 30 to 86. Right: 12000 - 3600 = 8400, giving 114. Top: 4950 - 6400 = -1450, so y goes from
    // 70 to 55.5. Bottom: 5050 - 7600 = -2550, giving 44.5.
    const QList<Case> cases{{"left", 0, {86, 70}}, {"right", 1, {114, 70}},
                            {"top", 2, {30, 55.5}}, {"bottom", 3, {30, 44.5}}};
    for (const Case &c : cases) {
        LabelGraphicsView view;
        auto *l = make<CSealBase>(ST_SHUIPX, "L", QPointF(100, 50));
        auto *s = make<CSealBase>(ST_STARX, "S", QPointF(30, 70));
        QList<QGraphicsItem *> items{l, s};
        view.addSealItems(items);
        CEditRecord *r = nullptr;
        switch (c.kind) {
        case 0: r = new CEditSameLeft(&view, items); break;
        case 1: r = new CEditSameRight(&view, items); break;
        case 2: r = new CEditSameTop(&view, items); break;
        default: r = new CEditSameBottom(&view, items); break;
        }
        // The first item of the list is the reference and stays where it is; the constructor has
        // already moved the star when this line is reached.
        QCOMPARE(l->GetCenterPt(), QPointF(100, 50));
        QVERIFY2(qAbs(s->GetCenterPt().x() - c.star.x()) < 1e-9 &&
                     qAbs(s->GetCenterPt().y() - c.star.y()) < 1e-9,
                 c.name);
        // One toggle after the constructor takes the alignment back. These records are not given
        // to the view's history, so the test deletes them itself.
        r->Operate();
        QCOMPARE(s->GetCenterPt(), QPointF(30, 70));
        delete r;
    }

    LabelGraphicsView view;
    auto *l = make<CSealBase>(ST_SHUIPX, "L", QPointF(100, 50));
    QList<QGraphicsItem *> items{l};
    view.addSealItems(items);
    CEditMove move(&view, items, QPointF(1.5, -2));
    QCOMPARE(l->GetCenterPt(), QPointF(101.5, 48));
    move.Operate();
    QCOMPARE(l->GetCenterPt(), QPointF(100, 50));
    // A step of zero is accepted like any other and leaves the centre alone.
    CEditMove still(&view, items, QPointF(0, 0));
    QCOMPARE(l->GetCenterPt(), QPointF(100, 50));
}

void TestEditRecords::groupsInAlignments()
{
    // Group G: stars at (20, 20) and (40, 20) mm, bounds x 1400..4600, centre (30, 20).
    LabelGraphicsView view;
    auto *c = make<CSealBase>(ST_STARX, "C", QPointF(20, 20));
    auto *d = make<CSealBase>(ST_STARX, "D", QPointF(40, 20));
    auto *g = new CZhuHeSeal(nullptr);
    // With stars of 12 x 12 mm the members reach from 14 to 26 and from 34 to 46 mm, which gives
    // the bounds of 1400 to 4600 units.
    g->addToGroup({c, d});
    auto *l = make<CSealBase>(ST_SHUIPX, "L", QPointF(100, 50));
    QList<QGraphicsItem *> all{g, l};
    view.addSealItems(all);

    // The group as reference: its bounds' left edge, 1400.
    CEditSameLeft toGroup(&view, {g, l});
    // The line's left edge goes from 8000 to 1400 units, a step of -66 mm, so its centre moves
    // from 100 to 34. The reference is the outline of the whole group and not one of its members.
    QCOMPARE(l->GetCenterPt().x(), 34.0);
    toGroup.Operate();
    QCOMPARE(l->GetCenterPt().x(), 100.0);

    // A group aligned to a seal moves with its members and keeps its shape.
    CEditSameLeft toLine(&view, {l, g});
    // The opposite direction: the group's left edge goes from 1400 to 8000, and both members take
    // the same step of 66 mm, from 20 to 86 and from 40 to 106. Their distance of 20 mm is
    // unchanged.
    QCOMPARE(c->GetCenterPt(), QPointF(86, 20));
    QCOMPARE(d->GetCenterPt(), QPointF(106, 20));

    // Centring: only seals are references; with one seal every group takes its centre.
    toLine.Operate();
    // The earlier alignment has to be undone first, so that the group is back at centre (30, 20).
    // A selection of groups alone offers no reference, and the record leaves it in place.
    CEditSameXY onlyGroups(&view, {g});
    QCOMPARE(g->GetCenterPt(), QPointF(30, 20));
    CEditSameXY onSeal(&view, {g, l});
    // The line is the reference although the group comes first in the list. The group's step is
    // (100, 50) - (30, 20) = (70, 30), which takes C from (20, 20) to (90, 50).
    QCOMPARE(g->GetCenterPt(), QPointF(100, 50));
    QCOMPARE(c->GetCenterPt(), QPointF(90, 50));
    onSeal.Operate();
    QCOMPARE(c->GetCenterPt(), QPointF(20, 20));
}

// A group moves its members by the difference of two centres, which is not exact in
// binary; undo and redo of a move or an alignment put every member back on its own
// earlier centre, bit for bit.
void TestEditRecords::groupCentresComeBackExactly()
{
    // Three ways of moving a group: 0 by a given step, 1 onto the centre of a seal, 2 to the right
    // edge of the page. Each starts from a new view.
    for (int which = 0; which < 3; ++which) {
        LabelGraphicsView view;
        view.setPageSize(QSizeF(21000, 29700));
        // Decimal fractions such as 20.1 or 47.7 have no exact binary form, so adding a step and
        // subtracting it again can end one bit away from the start. Whole numbers would hide that.
        auto *c = make<CSealBase>(ST_STARX, "C", QPointF(20.1, 33.333333333333336));
        auto *d = make<CSealBase>(ST_SHUIPX, "D", QPointF(47.7, 12.9));
        auto *g = new CZhuHeSeal(nullptr);
        g->addToGroup({c, d});
        auto *l = make<CSealBase>(ST_SHUIPX, "L", QPointF(101.37, 57.11));
        QList<QGraphicsItem *> all{g, l};
        view.addSealItems(all);
        // Bytes are used here instead of the page text, which rounds to four decimals and would
        // accept such a last-bit difference.
        const QByteArray before = bytesOf(g);
        if (which == 0)
            view.recordOperate(new CEditMove(&view, {g}, QPointF(0.37, -1.13)));
        else if (which == 1)
            view.recordOperate(new CEditSameXY(&view, {g, l}));
        else
            view.recordOperate(new CEditSamePageRight(&view, {g}));
        const QByteArray after = bytesOf(g);
        QVERIFY(after != before);
        // Each round compares with the first two states and not with the round before. A
        // difference that grows a little with every toggle cannot pass unnoticed.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(view.Undo());
            QVERIFY2(bytesOf(g) == before, qPrintable(QString::number(which)));
            QVERIFY(view.Redo());
            QVERIFY2(bytesOf(g) == after, qPrintable(QString::number(which)));
        }
    }
}

void TestEditRecords::pageAlignments()
{
    // Star S at (30, 70) and line L at (100, 50): the block spans x 2400..12000,
    // y 4950..7600 page units on a page of 21000 x 29700.
    struct Case { const char *name; int kind; QPointF star; QPointF line; };
    // The block moves as a whole, so both items take the same step. Left: -2400 units, or -24 mm,
    // giving 6 and 76. Right: 21000 - 12000 = 9000, or +90 mm. Top: -4950, or -49.5 mm. Bottom:
    // 29700 - 7600 = 22100, or +221 mm.
    const QList<Case> cases{{"page left", 0, {6, 70}, {76, 50}},
                            {"page right", 1, {120, 70}, {190, 50}},
                            {"page top", 2, {30, 20.5}, {100, 0.5}},
                            {"page bottom", 3, {30, 291}, {100, 271}}};
    for (const Case &c : cases) {
        LabelGraphicsView view;
        // The right and bottom alignments depend on the page size, so it is set before the record
        // is made.
        view.setPageSize(QSizeF(21000, 29700));
        auto *s = make<CSealBase>(ST_STARX, "S", QPointF(30, 70));
        auto *l = make<CSealBase>(ST_SHUIPX, "L", QPointF(100, 50));
        QList<QGraphicsItem *> items{s, l};
        view.addSealItems(items);
        CEditRecord *r = nullptr;
        switch (c.kind) {
        case 0: r = new CEditSamePageLeft(&view, items); break;
        case 1: r = new CEditSamePageRight(&view, items); break;
        case 2: r = new CEditSamePageTop(&view, items); break;
        default: r = new CEditSamePageBottom(&view, items); break;
        }
        QVERIFY2(s->GetCenterPt() == c.star && l->GetCenterPt() == c.line, c.name);
        r->Operate();
        QVERIFY2(s->GetCenterPt() == QPointF(30, 70), c.name);
        delete r;
    }

    // The step is a single-precision division: 2401 page units make 24.01f millimetres.
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    // With a centre at 30.01 mm and a half width of 6 mm the left edge lies at 24.01 mm, or 2401
    // page units.
    auto *s = make<CSealBase>(ST_STARX, "S", QPointF(30.01, 70));
    QList<QGraphicsItem *> items{s};
    view.addSealItems(items);
    CEditSamePageLeft left(&view, items);
    QCOMPARE(s->GetCenterPt().x(), 30.01 + double(-2401.0f / 100.0f));
    // Since 24.01f is not exactly 24.01, a small remainder stays between the item and the edge of
    // the page. It is far below a hundredth of a page unit.
    QVERIFY(qAbs(getBround(items).x()) < 0.01);

    // A seal centred exactly at the page origin takes part like any other.
    s->SetCenterPt(QPointF(0, 0));
    CEditSamePageTop top(&view, items);
    // The star at the origin reaches from -600 to 600 units, so bringing its top edge to the top
    // of the page takes a step of +6 mm. A centre of (0, 0) must not be read as "no centre" here.
    QCOMPARE(s->GetCenterPt(), QPointF(0, 6));
}

void TestEditRecords::alignmentsThatMoveNothing()
{
    LabelGraphicsView view;
    view.setPageSize(QSizeF(21000, 29700));
    auto *o = make<CSealBase>(ST_STARX, "O", QPointF(0, 0));
    auto *s = make<CSealBase>(ST_STARX, "S", QPointF(30, 70));
    QList<QGraphicsItem *> items{o, s};
    view.addSealItems(items);

    // The reference is O, whose centre is at the origin. Centring on it leaves S where it is; the
    // page alignments do not treat the origin in this way.
    CEditSameX atOrigin(&view, items);
    QCOMPARE(s->GetCenterPt(), QPointF(30, 70));
    CEditSameY atOriginY(&view, items);
    QCOMPARE(s->GetCenterPt(), QPointF(30, 70));

    // An empty selection still makes a record that marks the page and can be undone.
    view.setDocModify(false);
    // The empty record is put into the history like any other, so the user can step over it in
    // both directions.
    view.recordOperate(new CEditSamePageLeft(&view, {}));
    QVERIFY(view.docIsModify());
    QVERIFY(view.Undo());
    QVERIFY(view.Redo());
    QCOMPARE(s->GetCenterPt(), QPointF(30, 70));
    QCOMPARE(o->GetCenterPt(), QPointF(0, 0));
}

// Declared ahead because the noise test uses it before its definition, which stands beside the
// deletion tests that draw pages.
QImage drawPage(LabelGraphicsView &view);

void TestEditRecords::colourOfGroups()
{
    // Members of mixed colours, one with an emblem colour of its own.
    Page p;
    // D now has a green seal colour and a different emblem colour. Restoring only one colour for
    // each seal would not bring D back.
    p.d->sealIcon.setColor(QColor(10, 20, 30));
    const QByteArray group = bytesOf(p.g);
    const QByteArray seal = bytesOf(p.b);
    // The group is passed as one item; the change has to reach its members C and D, and their
    // emblems, through it.
    CEditChangeColor colour(&p.view, {p.g, p.b}, QColor(0, 0, 0));
    QCOMPARE(p.c->sealColor, QColor(0, 0, 0));
    QCOMPARE(p.d->sealColor, QColor(0, 0, 0));
    QCOMPARE(p.b->sealColor, QColor(0, 0, 0));
    QCOMPARE(p.d->sealIcon.iconColor, QColor(0, 0, 0));
    const QByteArray blackGroup = bytesOf(p.g);
    colour.Operate();
    // Every seal, member or not, gets its own colours back: the earlier bytes.
    QCOMPARE(p.c->sealColor, QColor(0, 0, 255));
    QCOMPARE(p.d->sealColor, QColor(0, 128, 0));
    QCOMPARE(bytesOf(p.g), group);
    QCOMPARE(bytesOf(p.b), seal);
    // The list has an entry for each item passed in, so two here, and none for the single members.
    // After the undo it holds black for both, the colour that the next toggle applies.
    QCOMPARE(colour.lstColor, (QList<QColor>{QColor(0, 0, 0), QColor(0, 0, 0)}));
    colour.Operate();
    // The redo has to give the same bytes as the first application, although the members had three
    // different colours in between.
    QCOMPARE(bytesOf(p.g), blackGroup);
    colour.Operate();
    QCOMPARE(bytesOf(p.g), group);
}

void TestEditRecords::resizeUndoGivesBackEarlierBytes_data()
{
    QTest::addColumn<int>("kind");
    // Walks over the seal types by their numbers, from the first to the last, and makes a row for
    // each. This relies on the values between the two being consecutive and known to the factory.
    for (int kind = ST_LIANGZI; kind <= ST_IMAGE; ++kind)
        QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << kind;
}

void TestEditRecords::resizeUndoGivesBackEarlierBytes()
{
    // Fine-tuned characters are laid out anew by a resize; undo must bring them back.
    QFETCH(int, kind);
    LabelGraphicsView view;
    auto *seal = dynamic_cast<CSealBase *>(createSeal(SEAL_TYPE(kind)));
    QVERIFY(seal);
    // The centre is set before the bytes and the rectangle are taken, so both describe the placed
    // seal.
    seal->SetCenterPt(QPointF(60, 50));
    QList<QGraphicsItem *> items{seal};
    view.addSealItems(items);
    int tuned = 0;
    for (CWenZi *run : {seal->GetDiYiWenZiPtr(), seal->GetDiErWenZiPtr(),
                        seal->GetDiSanWenZiPtr(), seal->GetDiSiWenZiPtr()}) {
        if (!run)
            continue;
        // Runs that have no layout yet get one, so that there is a character to adjust. A run that
        // still has no placement afterwards offers nothing to adjust and is skipped.
        if (run->lstZiPt.isEmpty())
            run->InitWenZiPtArr();
        if (run->lstZiPt.isEmpty())
            continue;
        run->lstZiPt[0].ptOffset = QPointF(0.75, -0.5);
        run->lstZiPt[0].dZiJiao = 11;
        ++tuned;
    }
    const QByteArray before = bytesOf(seal);
    const QRectF box = seal->GetSealRect();
    // The new box is moved and stretched by different factors: 1200 x 1200 units become 1560.5 x
    // 1440.5. The added half unit keeps the sides from being plain multiples of the old ones.
    view.recordOperate(new CEditChangeSize(
        &view, seal, QRectF(box.x() - 300, box.y() - 200, box.width() * 1.3 + 0.5,
                            box.height() * 1.2 + 0.5)));
    const QByteArray after = bytesOf(seal);
    QVERIFY(after != before);
    QVERIFY(view.Undo());
    QCOMPARE(bytesOf(seal), before);
    // The rectangle is checked beside the bytes because it is derived from the seal and not read
    // from the stream.
    QCOMPARE(seal->GetSealRect(), box);
    QVERIFY(view.Redo());
    QCOMPARE(bytesOf(seal), after);
    QVERIFY(view.Undo());
    QCOMPARE(bytesOf(seal), before);
    // For this type at least one run must have been adjusted. Otherwise the test could pass
    // without ever having had a fine-tuned character to restore.
    if (kind == ST_YUANG)
        QVERIFY(tuned > 0);
}

void TestEditRecords::undoDropsStaleNoisePictures_data()
{
    QTest::addColumn<RecordKind>("kind");
    const QList<QPair<const char *, RecordKind>> rows{
        {"frame", Frame}, {"pattern lines", PatternLines}, {"text run", TextRun},
        {"run angle", RunAngle}, {"character placement", Placement}, {"code run", CodeRun},
        {"wheel band", WheelBand},
        {"horizontal line", HorizontalLine}, {"table", Table}, {"star", Star}};
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.second;
}

void TestEditRecords::undoDropsStaleNoisePictures()
{
    // The worn seal is not the selected item when its record is undone and redone: the
    // page drawn from its cached picture must still equal the page drawn afresh. (Rows
    // whose change shows at this scale.)
    QFETCH(RecordKind, kind);
    setSealNoiseSource([](int bound) { return bound - 1; }); // wear that removes nothing
    Page p;
    // The page is as large as the area drawPage shows, 150 x 100 mm, so the whole page is
    // compared.
    p.view.setPageSize(QSizeF(15000, 10000));
    p.a->GetDiYiWenZiPtr()->InitWenZiPtArr();
    addDrawingItem(kind, p);
    // The edited seal is E for the drawing-item kinds and A otherwise. It is the one that gets the
    // wear, because its cached picture is the one that can become outdated.
    CSealBase *worn = p.e ? p.e : p.a;
    worn->SetNoice(40);
    // Selects B so that the selection is on a seal other than the edited one. A record that
    // refreshes only the selected item would leave the old picture in place.
    p.b->setSelected(true);
    CEditRecord *record = makeRecord(kind, p);
    QVERIFY(record);
    p.view.recordOperate(record);
    // Drops the cached picture of every seal, members of groups included, before drawing. The
    // result is the reference that does not depend on what the records have refreshed.
    const auto fresh = [&p] {
        for (QGraphicsItem *item : p.view.getScene()->items()) {
            if (auto *seal = dynamic_cast<CSealBase *>(item))
                seal->ResetImg();
        }
        return drawPage(p.view);
    };
    // This drawing also fills the caches with the changed state. If undo failed to drop the
    // picture, the next drawing would still show the change.
    const QImage changed = fresh();
    QVERIFY(p.view.Undo());
    const QImage undone = drawPage(p.view);
    QVERIFY(undone != changed);
    // The order matters: undone was drawn from the caches as the undo left them, and only then
    // does fresh() reset them for the comparison.
    QCOMPARE(undone, fresh());
    QVERIFY(p.view.Redo());
    // Before the redo the caches hold the picture of the undone state, so this checks the opposite
    // direction in the same way.
    QCOMPARE(drawPage(p.view), changed);
    // The source is set by a free function and would stay in force for the tests that follow; an
    // empty one takes the replacement away.
    setSealNoiseSource({});
}

void TestEditRecords::layers()
{
    LabelGraphicsView view;
    auto *a = make<CSealBase>(ST_STARX, "A", QPointF(10, 10));
    auto *b = make<CSealBase>(ST_STARX, "B", QPointF(12, 10));
    auto *c = make<CSealBase>(ST_STARX, "C", QPointF(14, 10));
    QList<QGraphicsItem *> items{c, b, a};
    view.addSealItems(items);
    // Items added later lie higher, so the list c, b, a gives A on top.
    QCOMPARE(stacking(view), QString("A B C"));

    CEditChangeLayer toBottom(&view, a, 2);
    // The item changes places with the one at the target layer: A goes from 0 to 2, C from 2 to 0,
    // and B stays in the middle. Moving A below the others without an exchange would give "B C A".
    QCOMPARE(stacking(view), QString("C B A"));
    toBottom.Operate();
    QCOMPARE(stacking(view), QString("A B C"));
    toBottom.Operate();
    QCOMPARE(stacking(view), QString("C B A"));

    // Already on top: a record that changes nothing either way.
    CEditChangeLayer toTop(&view, c, 0);
    QCOMPARE(stacking(view), QString("C B A"));
    toTop.Operate();
    QCOMPARE(stacking(view), QString("C B A"));
    toTop.Operate();
    QCOMPARE(stacking(view), QString("C B A"));
}

void TestEditRecords::deletion()
{
    Page p;
    QCOMPARE(stacking(p.view), QString("G B A"));

    // A group leaves with its members and comes back still grouped.
    CEditDelSeal delGroup(&p.view, {p.g});
    QCOMPARE(stacking(p.view), QString("B A"));
    // The group is taken out of the scene but not dissolved: its members keep it as their parent,
    // which is what lets one toggle bring back the whole group.
    QCOMPARE(p.g->scene(), nullptr);
    QCOMPARE(p.c->parentItem(), p.g);
    delGroup.Operate();
    QCOMPARE(stacking(p.view), QString("G B A"));
    QCOMPARE(p.g->childItems().size(), 2);
    QCOMPARE(p.d->parentItem(), p.g);

    // Deleting one item leaves the group intact.
    CEditDelSeal delB(&p.view, {p.b});
    QCOMPARE(stacking(p.view), QString("G A"));
    QCOMPARE(p.g->childItems().size(), 2);

    // An item placed after the deletion stays on the page, and on top, while the
    // deletion is undone and redone; the deleted item returns to its own place.
    auto *e = make<CSealBase>(ST_STARX, "E", QPointF(5, 5));
    QList<QGraphicsItem *> placed{e};
    p.view.addSealItems(placed);
    QCOMPARE(stacking(p.view), QString("E G A"));
    // B returns between G and A, where it was, although E has been added in the meantime. The
    // place is relative to its neighbours; putting B back at a remembered end of the list would
    // not give this order.
    delB.Operate();
    QCOMPARE(stacking(p.view), QString("E G B A"));
    QCOMPARE(e->scene(), p.view.getScene());
    delB.Operate();
    QCOMPARE(stacking(p.view), QString("E G A"));

    // Nothing given: nothing changes, not even the stacking, and it can be toggled.
    CEditDelSeal nothing(&p.view, {});
    QCOMPARE(stacking(p.view), QString("E G A"));
    nothing.Operate();
    QCOMPARE(stacking(p.view), QString("E G A"));
}

void TestEditRecords::deleteAllRestoresTheStacking()
{
    Page p;
    QCOMPARE(stacking(p.view), QString("G B A"));
    // The list comes topmost first, while the view is filled from the bottom up. The record has to
    // bring back the stacking on the page and not the order of the list it was given.
    CEditDelSeal all(&p.view, topItems(p.view));
    QCOMPARE(stacking(p.view), QString());
    all.Operate();
    QCOMPARE(stacking(p.view), QString("G B A"));
    // The layer number asked of the view agrees with the position in the stacking text: A is third
    // and so has layer 2.
    QCOMPARE(p.view.getItemLayer(p.a), 2);

    CEditDelSeal one(&p.view, {p.b});
    QCOMPARE(stacking(p.view), QString("G A"));
    one.Operate();
    QCOMPARE(stacking(p.view), QString("G B A"));
    // An item that has returned must still react to the mouse. Both flags are checked on every
    // top-level item, the one deleted and the ones that stayed.
    for (QGraphicsItem *item : topItems(p.view))
        QCOMPARE(item->flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable),
                 QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

// The page 150 x 100 mm drawn at 4 pixels per millimetre.
QImage drawPage(LabelGraphicsView &view)
{
    // 15000 units across 600 pixels are 25 units to the pixel, the same in both directions. Source
    // and target have the same shape, so render neither distorts the page nor leaves a margin.
    QImage image(600, 400, QImage::Format_ARGB32);
    // A new image has undefined content. Without the fill, areas where nothing is drawn could
    // differ between two calls and spoil the comparison.
    image.fill(Qt::white);
    QPainter painter(&image);
    view.getScene()->render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 15000, 10000));
    painter.end();
    return image;
}

void TestEditRecords::undoneDeletionDrawsThePageAsBefore()
{
    // Three overlapping negative (filled) rectangles; the overlaps show the stacking.
    LabelGraphicsView view;
    view.setPageSize(QSizeF(15000, 10000));
    QList<QGraphicsItem *> items;
    const QList<QPair<QColor, QPointF>> rects{{QColor(255, 0, 0), {55, 45}},
                                              {QColor(0, 160, 0), {70, 50}},
                                              {QColor(0, 0, 255), {85, 55}}};
    for (const auto &r : rects) {
        auto *seal = make<CSealBase>(ST_JUXINX, r.first.name(), r.second, r.first);
        // Filled rectangles hide what lies below them. With outlines alone a wrong stacking would
        // change far fewer pixels.
        seal->SetYangSeal(false);
        items << seal;
    }
    view.addSealItems(items);
    const QImage before = drawPage(view);
    before.save(sealTestOutputDir() + "/editrecords-before-delete.png");

    // The green rectangle in the middle is deleted: it has one neighbour below and one above, so
    // coming back too high or too low changes an overlap either way.
    view.recordOperate(new CEditDelSeal(&view, {items.at(1)}));
    const QImage deleted = drawPage(view);
    deleted.save(sealTestOutputDir() + "/editrecords-after-delete.png");
    QVERIFY(deleted != before);

    QVERIFY(view.Undo());
    const QImage undone = drawPage(view);
    undone.save(sealTestOutputDir() + "/editrecords-after-undo.png");
    // A comparison of all pixels. The saved pictures are for looking at when it fails; the test
    // does not read them back.
    QCOMPARE(undone, before);
    QVERIFY(view.Redo());
    QCOMPARE(drawPage(view), deleted);
}

void TestEditRecords::resizeUndoRestoresFrameAndCentre()
{
    LabelGraphicsView view;
    auto *s = make<CSealBase>(ST_STARX, "S", QPointF(30, 70));
    QList<QGraphicsItem *> items{s};
    view.addSealItems(items);
    // The rectangle is in page units: its centre (1000 + 1500, 2000 + 2000) gives (25, 40) mm, and
    // its sides give a frame of 30 x 40 mm.
    CEditChangeSize size(&view, s, QRectF(1000, 2000, 3000, 4000));
    QCOMPARE(s->GetCenterPt(), QPointF(25, 40));
    QCOMPARE(s->mainKuang.dWidth, 30.0);
    QCOMPARE(s->mainKuang.dHeight, 40.0);
    // After the constructor the record holds the rectangle to go back to and no longer the one it
    // was given: 30 - 6 = 24 mm and 70 - 6 = 64 mm for the corner, 12 mm for each side.
    QCOMPARE(size.rect, QRectF(2400, 6400, 1200, 1200));
    size.Operate();
    QCOMPARE(s->GetCenterPt(), QPointF(30, 70));
    QCOMPARE(s->mainKuang.dWidth, 12.0);
    QCOMPARE(s->mainKuang.dHeight, 12.0);
    QCOMPARE(s->GetSealRect(), QRectF(2400, 6400, 1200, 1200));
}

void TestEditRecords::textRunAndPlacements()
{
    Page p;
    CWenZi *run = p.a->GetDiYiWenZiPtr();
    run->strText = "印章";
    // Two characters give two placements. One gets an offset and the other an angle, so the
    // restored list is checked in both entries.
    run->InitWenZiPtArr();
    run->lstZiPt[0].ptOffset = QPointF(1, 2);
    run->lstZiPt[1].dZiJiao = 15;
    const CWenZi snapshot(*run);

    // A whole-run record takes back the text and every fine-tuned placement.
    run->strText = "新印章文字";
    // The layout starts the placements anew, as the zero offset on the next line confirms. The
    // fine-tuning now exists only in the snapshot.
    run->InitWenZiPtArr();
    QCOMPARE(run->lstZiPt.at(0).ptOffset, QPointF(0, 0));
    CEditChangeWenZi whole(&p.view, run, snapshot);
    whole.Operate();
    QCOMPARE(run->strText, QString("印章"));
    QCOMPARE(run->lstZiPt.size(), 2);
    QCOMPARE(run->lstZiPt.at(0).ptOffset, QPointF(1, 2));
    QCOMPARE(run->lstZiPt.at(1).dZiJiao, 15.0);
    whole.Operate();
    QCOMPARE(run->strText, QString("新印章文字"));
    QCOMPARE(run->lstZiPt.size(), 5);
    // A third toggle leaves the run with the old text and two placements. The steps below need
    // this state: they address entry 1 of the list.
    whole.Operate();

    // The angle record takes back the angle only; the placements stay as they are.
    const double oldAngle = run->dWenZiJiao;
    run->dWenZiJiao = 40;
    // This placement is changed after the old angle was noted. A record that kept the whole run
    // would put the earlier offset back; the angle record must not touch it.
    run->lstZiPt[0].ptOffset = QPointF(3, 3);
    CEditChangeWenZiJiao angle(&p.view, run, oldAngle);
    angle.Operate();
    QCOMPARE(run->dWenZiJiao, oldAngle);
    QCOMPARE(run->lstZiPt.at(0).ptOffset, QPointF(3, 3));
    angle.Operate();
    QCOMPARE(run->dWenZiJiao, 40.0);

    // A placement record whose index left the list (the run was laid out again) does nothing.
    CWenZiPt oldPt(run->lstZiPt.at(1));
    run->lstZiPt[1].dPenWidth = 0.3;
    CEditChangeWenZiPt placement(&p.view, run, 1, oldPt);
    // The single character leaves a list of one entry, so index 1 of the record above points past
    // its end when it is operated.
    run->strText = "印";
    run->InitWenZiPtArr();
    QCOMPARE(run->lstZiPt.size(), 1);
    const QString before = describeRun(*run);
    placement.Operate();
    QCOMPARE(describeRun(*run), before);
    CEditChangeWenZiPt negative(&p.view, run, -1, oldPt);
    negative.Operate();
    QCOMPARE(describeRun(*run), before);
}

// A visit that left a measure of the emblem at -0 where it was 0 (and changed another
// field): undo gives back 0 bit for bit, redo -0.
void TestEditRecords::emblemSnapshotGivesBackEveryBit()
{
    Page p;
    // Compares the stored words, because 0.0 == -0.0 is true for doubles and an ordinary
    // comparison could not tell the two apart.
    const auto bits = [](double value) {
        quint64 word = 0;
        std::memcpy(&word, &value, sizeof value);
        return word;
    };
    CIcon old;
    old.dLineWidth = 0.0;
    old.dXOffset = 0.0;
    old.bImageWhiteTran = false;
    CIcon live(old);
    // The sign also matters to the record: comparing old and new measures as numbers would find no
    // change here, and only the flag would appear to differ.
    live.dLineWidth = -0.0;
    live.dXOffset = -0.0;
    live.bImageWhiteTran = true;
    // The record works on the address it is given. This emblem belongs to no seal on the page; the
    // page is needed for its view alone.
    CEditSingleIcon record(&p.view, &live, old);
    QVERIFY(record.Undo());
    QCOMPARE(bits(live.dLineWidth), bits(0.0));
    QCOMPARE(bits(live.dXOffset), bits(0.0));
    QVERIFY(!live.bImageWhiteTran);
    QVERIFY(record.Redo());
    QCOMPARE(bits(live.dLineWidth), bits(-0.0));
    QCOMPARE(bits(live.dXOffset), bits(-0.0));
    QVERIFY(live.bImageWhiteTran);
}

void TestEditRecords::elementSnapshotsRestoreEveryField()
{
    Page p;
    LabelGraphicsView *v = &p.view;

    CWenZi run;
    run.strFontName = "Noto Serif CJK SC"; run.strText = "印"; run.dWidth = 31; run.dHeight = 32;
    run.dZiWidth = 5.5; run.dZiHeight = 6.5; run.dXOffset = 1.5; run.dYOffset = -2.5;
    run.iRowNum = 3; run.dHuanPaiJiao = 200; run.iPenWidth = 7; run.bHengPai = false;
    run.bLetToRight = true; run.bHuanPai = true; run.bArtAtTop = true; run.bHollow = true;
    run.bXieTi = true; run.bXiPenWidth = true; run.dWenZiJiao = 12;
    // Each part below follows the same scheme: a filled element serves as the old value, a plain
    // one as the live element. The first Operate is an undo and so has to carry every field of the
    // filled one over.
    CWenZi liveRun;
    CEditChangeWenZi runRecord(v, &liveRun, run);
    runRecord.Operate();
    // The text follows the order in describeRun. The flags read 0 1 1 1 1 1 1 because bHengPai is
    // the only one set to false.
    QCOMPARE(describeRun(liveRun),
             QString("Noto Serif CJK SC 印 31.0000 32.0000 5.5000 6.5000 1.5000 "
                     "-2.5000 3 200.0000 7 0 1 1 1 1 1 1 12.0000"));

    CBianMa code;
    code.strFontName = "Arial"; code.strText = "12345"; code.dZiWidth = 1.5; code.dZiHeight = 2.5;
    code.dLong = 20; code.dLiKuang = 0.8; code.dAngle = 90; code.iPenWidth = 3;
    code.bAtKuang = true; code.bAtTop = true; code.bXieTi = true; code.bHollow = true;
    CBianMa liveCode;
    CEditSingleBianMa codeRecord(v, &liveCode, code);
    codeRecord.Operate();
    QVERIFY(liveCode.strFontName == "Arial" && liveCode.strText == "12345" &&
            liveCode.dZiWidth == 1.5 && liveCode.dZiHeight == 2.5 && liveCode.dLong == 20 &&
            liveCode.dLiKuang == 0.8 && liveCode.dAngle == 90 && liveCode.iPenWidth == 3 &&
            liveCode.bAtKuang && liveCode.bAtTop && liveCode.bXieTi && liveCode.bHollow);

    CZhuanLun band(0.5, 10, 4, 1.5, 2, -3, true, true);
    CZhuanLun liveBand;
    CEditSingleZhuanLun bandRecord(v, &liveBand, band);
    bandRecord.Operate();
    QVERIFY(liveBand.dLineWidth == 0.5 && liveBand.dWidth == 10 && liveBand.dHeight == 4 &&
            liveBand.dJianJu == 1.5 && liveBand.dXOffset == 2 && liveBand.dYOffset == -3 &&
            liveBand.bCenterLine && liveBand.bToMainKuang);

    CChenLine liner(0.4, 0.9);
    CChenLine liveLiner(0, 0);
    CEditChangeSingleChenLine linerRecord(v, &liveLiner, liner);
    linerRecord.Operate();
    QVERIFY(liveLiner.dLineWidth == 0.4 && liveLiner.dJianJu == 0.9);

    CWenLine lines;
    lines.dLineWidth = 0.1; lines.iLineNum = 9; lines.bZhiXian = true; lines.bPoWai = false;
    lines.bPoNei = false; lines.bFullRandom = false; lines.bPathValid = true;
    // A rectangle adds five path elements, one move and four lines. The count below shows that the
    // path came along with the numbers.
    lines.wenLinePath.addRect(0, 0, 10, 10);
    CWenLine liveLines;
    CEditChangeWenLine linesRecord(v, &liveLines, lines);
    linesRecord.Operate();
    QVERIFY(liveLines.dLineWidth == 0.1 && liveLines.iLineNum == 9 && liveLines.bZhiXian &&
            !liveLines.bPoWai && !liveLines.bPoNei && !liveLines.bFullRandom &&
            liveLines.bPathValid && liveLines.wenLinePath.elementCount() == 5);

    // The frame's geometry moves, its own pattern lines stay on the live frame.
    CKuang frame(11, 22, 0.6, KUANG_ELLIPSE, 1.5);
    // The constructor takes the height first and then the width, which the check below confirms
    // with 11 and 22.
    CKuang liveFrame(20, 20, 1, KUANG_JUXING, 0);
    liveFrame.wenLine.iLineNum = 4;
    CEditChangeSingleKuang frameRecord(v, &liveFrame, frame);
    frameRecord.Operate();
    QVERIFY(liveFrame.dHeight == 11 && liveFrame.dWidth == 22 && liveFrame.dLineWidth == 0.6 &&
            liveFrame.kuangType == KUANG_ELLIPSE && liveFrame.dQieJiao == 1.5);
    QCOMPARE(liveFrame.wenLine.iLineNum, 4);
    // The second toggle brings back the live frame's earlier geometry, which the record took over
    // when it wrote the old one.
    frameRecord.Operate();
    QVERIFY(liveFrame.dHeight == 20 && liveFrame.kuangType == KUANG_JUXING);

    CIcon icon;
    icon.bHasIcon = false; icon.bStarIcon = true; icon.dLineWidth = 0.3; icon.dWidth = 7;
    icon.dHeight = 8; icon.dXOffset = 1; icon.dYOffset = 2; icon.bImageWhiteTran = false;
    icon.bColorFromPen = false; icon.dWenXianWidth = 0.2; icon.iWenXianNum = 6;
    icon.bWenXianZhiXian = true; icon.iconImage = QImage(3, 4, QImage::Format_ARGB32);
    CIcon liveIcon;
    liveIcon.iconColor = QColor(0, 0, 255);
    CEditSingleIcon iconRecord(v, &liveIcon, icon);
    iconRecord.Operate();
    QVERIFY(!liveIcon.bHasIcon && liveIcon.bStarIcon && liveIcon.dLineWidth == 0.3 &&
            liveIcon.dWidth == 7 && liveIcon.dHeight == 8 && liveIcon.dXOffset == 1 &&
            liveIcon.dYOffset == 2 && !liveIcon.bImageWhiteTran && !liveIcon.bColorFromPen &&
            liveIcon.dWenXianWidth == 0.2 && liveIcon.iWenXianNum == 6 &&
            liveIcon.bWenXianZhiXian && liveIcon.iconImage.size() == QSize(3, 4));
    QCOMPARE(liveIcon.iconColor, QColor(0, 0, 255)); // the emblem's assignment keeps the colour

    CWenZi placed;
    // The list has two entries and the record addresses the second, so the check on entry 0 can
    // show a write to the wrong place.
    placed.lstZiPt.append(CWenZiPt());
    placed.lstZiPt.append(CWenZiPt());
    CWenZiPt one;
    one.ptOffset = QPointF(0.5, 0.6); one.dZiJiao = 7; one.dPenWidth = 0.2; one.dZiWidth = 0.3;
    one.dZiHeight = 0.4;
    CEditChangeWenZiPt ptRecord(v, &placed, 1, one);
    ptRecord.Operate();
    const CWenZiPt &got = placed.lstZiPt.at(1);
    QVERIFY(got.ptOffset == QPointF(0.5, 0.6) && got.dZiJiao == 7 && got.dPenWidth == 0.2 &&
            got.dZiWidth == 0.3 && got.dZiHeight == 0.4);
    QCOMPARE(placed.lstZiPt.at(0).dZiJiao, 0.0);
    ptRecord.Operate();
    QCOMPARE(placed.lstZiPt.at(1).dZiJiao, 0.0);
    // The record exchanges values: after the redo its oldValue holds the 7 again, ready for the
    // next undo.
    QCOMPARE(ptRecord.oldValue.dZiJiao, 7.0);
}

void TestEditRecords::itemsOffThePageAreKeptAndFreed()
{
    // The numbers below are absolute, so the test first makes sure that no counted seal is left
    // from elsewhere.
    QCOMPARE(CountedSeal::alive, 0);
    {
        LabelGraphicsView view;
        auto *x = new CountedSeal("X");
        auto *y = new CountedSeal("Y");
        auto *m1 = new CountedSeal("M1");
        auto *m2 = new CountedSeal("M2");
        auto *g = new CZhuHeSeal(nullptr);
        g->addToGroup({m1, m2});
        QList<QGraphicsItem *> items{x, y, g};
        view.addSealItems(items);
        // Four counted seals: X, Y and the two members. The group is of the plain class and does
        // not count.
        QCOMPARE(CountedSeal::alive, 4);

        // Deleted items stay alive while the history can bring them back.
        view.recordOperate(new CEditDelSeal(&view, {x, g}));
        // X and the group, with its members, have left the page, but the count stays at four: the
        // record in the history keeps them for an undo.
        QCOMPARE(stacking(view), QString("Y"));
        QCOMPARE(CountedSeal::alive, 4);

        // An item placed now stays on the page through the undo, and a new record that
        // discards the undone deletion frees nothing.
        auto *z = new CountedSeal("Z");
        QList<QGraphicsItem *> placed{z};
        view.addSealItems(placed);
        QVERIFY(view.Undo());
        QCOMPARE(z->scene(), view.getScene());
        QCOMPARE(CountedSeal::alive, 5);
        // The undone deletion of X and the group is discarded here. Its items are back on the
        // page, so discarding the record must not free them; the count of records shows that only
        // the new one is left.
        view.recordOperate(new CEditDelSeal(&view, {y}));
        QCOMPARE(view.getRecordCtrl()->count(), 1);
        QCOMPARE(CountedSeal::alive, 5);
        QVERIFY(view.Undo());
        QCOMPARE(z->scene(), view.getScene());

        // A deletion in effect when the view ends: x, g and its members are off the page.
        view.recordOperate(new CEditDelSeal(&view, {x, g}));
        // Undo and redo once more, so that the view ends with a deletion that was redone and not
        // merely made.
        QVERIFY(view.Undo());
        QVERIFY(view.Redo());
        QCOMPARE(x->scene(), nullptr);
    }
    // The block has ended and with it the view. Items on the page and items held by the record
    // must all be gone; the pointers declared inside are not used again.
    QCOMPARE(CountedSeal::alive, 0);
}

void TestEditRecords::groupsOffThePageAreFreedOnce_data()
{
    QTest::addColumn<QString>("steps");
    // g: group the two free items, u: ungroup the group, d: delete the last named item,
    // z: undo, y: redo, n: a new record (move) discarding what was undone.
    QTest::newRow("grouped, left in effect") << "g";
    // Each letter is one step, carried out from left to right. "gz" leaves the free items on the
    // page and the new group off it, while "g" alone leaves the group on it.
    QTest::newRow("grouped, undone") << "gz";
    QTest::newRow("grouped, undone, discarded") << "gzn";
    QTest::newRow("ungrouped, left in effect") << "u";
    QTest::newRow("ungrouped, undone, discarded") << "uzn";
    // Ungroup, delete, undo both, redo both: at the end the emptied group and the deleted item are
    // off the page at once, each held by a record of its own.
    QTest::newRow("ungrouped, deleted, undone twice, redone") << "udzzyy";
    QTest::newRow("grouped with a group, left in effect") << "G";
    // The group is grouped with X, the result deleted, both steps undone, and the move then
    // discards the two records while everything they refer to is back on the page.
    QTest::newRow("grouped with a group, deleted, all undone, discarded") << "Gdzzn";
}

void TestEditRecords::groupsOffThePageAreFreedOnce()
{
    QFETCH(QString, steps);
    {
        LabelGraphicsView view;
        auto *group = new CountedGroup;
        group->addToGroup({new CountedSeal("M1"), new CountedSeal("M2")});
        auto *x = new CountedSeal("X");
        auto *y = new CountedSeal("Y");
        QList<QGraphicsItem *> items{group, x, y};
        view.addSealItems(items);
        for (QChar step : steps) {
            // Read again before each step because grouping, ungrouping and deleting change what
            // lies on top; step d deletes the topmost item of this list.
            const QList<QGraphicsItem *> top = topItems(view);
            switch (step.toLatin1()) {
            case 'g':
                view.recordOperate(new CEditZuHeSeal(&view, {x, y}));
                break;
            case 'G':
                view.recordOperate(new CEditZuHeSeal(&view, {group, x}));
                break;
            case 'u':
                // The same record class serves both directions: given a single group it takes the
                // group apart, given several items it joins them.
                view.recordOperate(new CEditZuHeSeal(&view, {group}));
                break;
            case 'd':
                view.recordOperate(new CEditDelSeal(&view, {top.first()}));
                break;
            case 'z':
                QVERIFY(view.Undo());
                break;
            case 'y':
                QVERIFY(view.Redo());
                break;
            default:
                view.recordOperate(new CEditMove(&view, {y}, QPointF(1, 1)));
                break;
            }
            // No step may free a seal, whether it is on the page, in a group or held by a record.
            // The seals are M1, M2, X and Y throughout.
            QCOMPARE(CountedSeal::alive, 4);
        }
    }
    // Counts below zero would mean that something was freed twice, counts above zero that it was
    // left behind. Groups are counted apart, since a group off the page can be lost while its
    // members are freed elsewhere.
    QCOMPARE(CountedGroup::alive, 0);
    QCOMPARE(CountedSeal::alive, 0);
}

// The test class is declared in this source file, so the code that moc generates for it has to be
// included here, after the declaration.
SEAL_TEST_MAIN(TestEditRecords)
#include "tst_editrecords.moc"
