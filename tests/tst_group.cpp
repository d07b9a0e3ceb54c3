// The group item: membership, bounds, moving, colour, drawing and its body.
#include "core/CSealBase.h"
#include "core/SealItemList.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CZhuHeSeal.h"
#include "support/RecordingPaintDevice.h"
#include "support/sealtest.h"

#include <QDataStream>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

namespace {

// A 10 x 10 mm line item whose box is (x, y, 1000, 1000) in page units.
CShuiPXSeal *squareAt(double leftMm, double topMm, QColor colour = QColor(255, 0, 0))
{
    // Sizes and centres are in millimetres while the box is in hundredths: squareAt(20, 0) has its
    // centre at (25, 5) and its box from x = 2000 to 3000. The caller owns the item until a group
    // takes it as a child.
    auto *seal = new CShuiPXSeal();
    seal->mainKuang.dWidth = 10;
    seal->mainKuang.dHeight = 10;
    seal->SetCenterPt(QPointF(leftMm + 5, topMm + 5));
    seal->SetColor(colour);
    return seal;
}

} // namespace

class TestGroup : public QObject
{
    Q_OBJECT

private slots:
    void takesSealItemsOnly();
    void boundsCentreAndMove();
    void toolkitGeometryFollowsMembers();
    void emptyGroup();
    void colourOfMembers();
    void drawsMembersInOrder();
    void clearContainHandsMembersBack();
    void handsBackInOrderOutOfTheGroup_data();
    void handsBackInOrderOutOfTheGroup();
    void boundsOnThePageWhileAdding();
    void bodyRoundTripKeepsOrder();
    void bodyWithNestedGroupIsDamage();
};

void TestGroup::takesSealItemsOnly()
{
    CZhuHeSeal group;
    CShuiPXSeal *a = squareAt(0, 0);
    CShuiPXSeal *b = squareAt(20, 0);
    CZhuHeSeal inner;
    QGraphicsRectItem other(0, 0, 1, 1);
    // The null pointer, the nested group and the foreign item are passed over without stopping the
    // rest of the list from being added.
    group.addToGroup({a, nullptr, &inner, b, &other});
    QCOMPARE(group.childItems().size(), 2);
    QVERIFY(group.bContain(a));
    QVERIFY(group.bContain(b));
    QVERIFY(!group.bContain(&inner));
    QVERIFY(!group.bContain(&other));
    QVERIFY(!group.bContain(nullptr));
    // Both are stack objects. A QGraphicsItem deletes its children, so neither may end up with the
    // group as its parent.
    QVERIFY(!inner.parentItem() && !other.parentItem());
    // Members keep their page positions.
    QCOMPARE(a->GetCenterPt(), QPointF(5, 5));
    QCOMPARE(a->scenePos(), QPointF(5, 5));
    QCOMPARE(CZhuHeSeal::GetSealStyle(), 0);
}

void TestGroup::boundsCentreAndMove()
{
    CZhuHeSeal group;
    CShuiPXSeal *a = squareAt(0, 0);
    CShuiPXSeal *b = squareAt(20, 0);
    group.addToGroup({a, b});
    // The gap between the boxes counts: 0 to 1000 joined with 2000 to 3000 gives a width of 3000.
    QCOMPARE(group.GetSealRect(), QRectF(0, 0, 3000, 1000));
    QCOMPARE(group.GetCenterPt(), QPointF(15, 5));
    // The argument is the new centre in millimetres. Going from (15, 5) to (25, 5) adds 10 to the
    // x of each member, and the toolkit position stays at the origin.
    group.setPos(25, 5);
    QCOMPARE(a->GetCenterPt(), QPointF(15, 5));
    QCOMPARE(b->GetCenterPt(), QPointF(35, 5));
    QCOMPARE(group.pos(), QPointF(0, 0));
    // Moves from (25, 5) to (15, 15), so the members shift by (-10, 10).
    group.SetCenterPt(QPointF(15, 15));
    QCOMPARE(a->GetCenterPt(), QPointF(5, 15));
    QCOMPARE(group.GetSealRect(), QRectF(0, 1000, 3000, 1000));
}

// The group stands at the origin; its toolkit geometry is the union of its members,
// grown by 110 page units for the selection marks, and follows the members as they move.
void TestGroup::toolkitGeometryFollowsMembers()
{
    CZhuHeSeal group;
    CShuiPXSeal *a = squareAt(0, 0);
    CShuiPXSeal *b = squareAt(20, 0);
    group.addToGroup({a, b});
    // The margin is on both sides: 3000 + 2 * 110 = 3220 and 1000 + 2 * 110 = 1220.
    QCOMPARE(group.sceneBoundingRect(), QRectF(-110, -110, 3220, 1220));
    QCOMPARE(group.shape().boundingRect(), QRectF(0, 0, 3000, 1000));
    // The centre goes from (15, 5) to (115, 105), a shift of 100 mm or 10000 page units each way.
    group.SetCenterPt(QPointF(115, 105));
    QCOMPARE(group.GetSealRect(), QRectF(10000, 10000, 3000, 1000));
    QCOMPARE(group.sceneBoundingRect(), QRectF(9890, 9890, 3220, 1220));
    // A member carries the same margin of 110 round its own box.
    QCOMPARE(a->sceneBoundingRect(), QRectF(9890, 9890, 1220, 1220));
}

void TestGroup::emptyGroup()
{
    CZhuHeSeal group;
    // With no member to ask there is no colour, which an invalid QColor expresses.
    QVERIFY(!group.getColor().isValid());
    group.SetColor(QColor(0, 0, 255));
    group.setPos(10, 10);
    QCOMPARE(group.pos(), QPointF(0, 0));
    QCOMPARE(group.GetSealRect(), QRectF(0, 0, 0, 0));
    group.clearContain();
    QVERIFY(group.childItems().isEmpty());
}

void TestGroup::colourOfMembers()
{
    CZhuHeSeal group;
    CShuiPXSeal *a = squareAt(0, 0, QColor(0, 128, 0));
    CShuiPXSeal *b = squareAt(20, 0);
    group.addToGroup({a, b});
    // The first member added speaks for the group, although the second is red.
    QCOMPARE(group.getColor(), QColor(0, 128, 0));
    // An image is put in place so that the check below can see SetColor drop it along with the old
    // colour.
    a->sealImg = QImage(2, 2, QImage::Format_ARGB32);
    group.SetColor(QColor(0, 0, 255));
    QCOMPARE(a->sealColor, QColor(0, 0, 255));
    QCOMPARE(b->sealColor, QColor(0, 0, 255));
    QVERIFY(a->sealImg.isNull());
}

void TestGroup::drawsMembersInOrder()
{
    CZhuHeSeal group;
    group.addToGroup({squareAt(0, 0), squareAt(20, 0, QColor(0, 0, 255))});
    RecordingPaintDevice device;
    QPainter painter(&device);
    group.drawObject(&painter);
    painter.end();
    // Operations are recorded as they are painted, so the list order is the drawing order.
    const QList<RecordedOp> lines = device.ops(RecordedOp::Line);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).pen.color(), QColor(255, 0, 0));
    QCOMPARE(lines.at(1).pen.color(), QColor(0, 0, 255));
    // Each member at its own place: the centres (5, 5) and (25, 5) mm.
    QCOMPARE(lines.at(0).transform.map(QPointF(0, 0)), QPointF(500, 500));
    QCOMPARE(lines.at(1).transform.map(QPointF(0, 0)), QPointF(2500, 500));
}

void TestGroup::clearContainHandsMembersBack()
{
    QGraphicsScene scene;
    auto *group = new CZhuHeSeal();
    scene.addItem(group);
    CShuiPXSeal *a = squareAt(0, 0);
    CShuiPXSeal *b = squareAt(20, 0);
    group->addToGroup({a, b});
    // The centre moves from (15, 5) to (40, 40), which shifts the members by (25, 35).
    group->setPos(40, 40);
    group->clearContain();
    QVERIFY(group->childItems().isEmpty());
    // Released members lose their parent but stay in the scene at the places they were moved to.
    QVERIFY(!a->parentItem() && !b->parentItem());
    QCOMPARE(a->scene(), &scene);
    QCOMPARE(a->GetCenterPt(), QPointF(30, 40));
    QCOMPARE(b->GetCenterPt(), QPointF(50, 40));
    // The group must be empty by now, because deleting it would delete any remaining children with
    // it.
    delete group;
    QCOMPARE(scene.items().size(), 2);
}

void TestGroup::handsBackInOrderOutOfTheGroup_data()
{
    QTest::addColumn<bool>("onPage");
    QTest::addColumn<QPointF>("dragged"); // the group item moved by the toolkit (mm, as members)
    QTest::newRow("on the page") << true << QPointF(0, 0);
    QTest::newRow("off the page") << false << QPointF(0, 0);
    QTest::newRow("dragged on the page") << true << QPointF(7, -3);
}

// Members come back where the page showed them, in their order, and belong to no group:
// a click on one then selects that one alone.
void TestGroup::handsBackInOrderOutOfTheGroup()
{
    QFETCH(bool, onPage);
    QFETCH(QPointF, dragged);
    QGraphicsScene scene;
    auto *group = new CZhuHeSeal();
    if (onPage)
        scene.addItem(group);
    QList<QGraphicsItem *> seals;
    for (int i = 0; i < 5; ++i)
        seals.append(squareAt(12.0 * i, 3.0 * i));
    group->addToGroup(seals);
    group->setFlag(QGraphicsItem::ItemIsSelectable);
    group->QGraphicsItem::setPos(dragged);
    group->clearContain();
    QVERIFY(group->childItems().isEmpty());
    for (int i = 0; i < 5; ++i) {
        auto *seal = static_cast<CSealBase *>(seals.at(i));
        QVERIFY(!seal->parentItem());
        QVERIFY(!seal->group());
        QCOMPARE(seal->scene(), onPage ? &scene : nullptr);
        QCOMPARE(seal->GetCenterPt(), QPointF(12.0 * i + 5, 3.0 * i + 5) + dragged);
        QVERIFY(seal->transform().isIdentity());
    }
    delete group;
    if (!onPage) {
        qDeleteAll(seals);
        return;
    }
    // Stacking as they were added: the last one on top.
    const QList<QGraphicsItem *> stacked = scene.items(Qt::AscendingOrder);
    QCOMPARE(stacked, seals);
    seals.at(2)->setFlag(QGraphicsItem::ItemIsSelectable);
    seals.at(2)->setSelected(true);
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *>{seals.at(2)});
}

// A group on the page that takes members is found on the page where they lie.
void TestGroup::boundsOnThePageWhileAdding()
{
    QGraphicsScene scene;
    auto *group = new CZhuHeSeal();
    scene.addItem(group);
    group->addToGroup({squareAt(0, 0), squareAt(200, 100)});
    QCOMPARE(group->GetSealRect(), QRectF(0, 0, 21000, 11000));
    const QList<QGraphicsItem *> there{group->childItems().at(1), group};
    QCOMPARE(scene.items(QRectF(20500, 10500, 10, 10)), there);
    group->addToGroup({squareAt(300, 0)});
    QCOMPARE(group->GetSealRect(), QRectF(0, 0, 31000, 11000));
    QCOMPARE(scene.items(QRectF(30500, 500, 10, 10)).size(), 2);
}

void TestGroup::bodyRoundTripKeepsOrder()
{
    CZhuHeSeal group;
    // The left edges run 30, 0, 10, so a list sorted by position would not pass.
    group.addToGroup({squareAt(30, 0, QColor(1, 2, 3)), squareAt(0, 0, QColor(4, 5, 6)),
                      squareAt(10, 40, QColor(7, 8, 9))});
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        group.serialize(out);
    }
    // A nested list: version 3, three line records.
    QCOMPARE(bytes.left(10).toHex(), QByteArray("0003" "00000003" "00000019"));

    CZhuHeSeal read;
    QDataStream in(bytes);
    // Version 1 is passed on purpose, while the body itself starts with version 3.
    read.deserialize(in, 1); // the nested list's own version counts
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader has to consume exactly what the writer produced, or whatever follows a group in a
    // stream would be misread.
    QVERIFY(in.atEnd());
    const QList<QGraphicsItem *> members = read.childItems();
    QCOMPARE(members.size(), 3);
    const QList<QColor> colours{QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9)};
    const QList<QPointF> centres{QPointF(35, 5), QPointF(5, 5), QPointF(15, 45)};
    for (int i = 0; i < 3; ++i) {
        auto *seal = dynamic_cast<CSealBase *>(members.at(i));
        QVERIFY(seal);
        QCOMPARE(seal->sealColor, colours.at(i));
        QCOMPARE(seal->GetCenterPt(), centres.at(i));
    }
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        read.serialize(out);
    }
    // Comparing the bytes also covers the fields that are not checked one by one above.
    QCOMPARE(again, bytes);
}

void TestGroup::bodyWithNestedGroupIsDamage()
{
    CShuiPXSeal line;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Built by hand: version 3, two records, then type 25 for the line. The second record has
        // type 0, the group's own style number, with an empty version 3 list as its body.
        out << qint16(3) << qint32(2) << qint32(25);
        line.serialize(out);
        out << qint32(0) << qint16(3) << qint32(0);
    }
    CZhuHeSeal read;
    QDataStream in(bytes);
    read.deserialize(in, 3);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // What was read before the damage is kept; no group went in.
    QCOMPARE(read.childItems().size(), 1);
    // The survivor is the line that came before the nested group.
    QVERIFY(dynamic_cast<CShuiPXSeal *>(read.childItems().first()));
}

SEAL_TEST_MAIN(TestGroup)
#include "tst_group.moc"
