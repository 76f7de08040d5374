/*
 * Exercises picture effects at two levels: directly on a CPixmap, and through a PictureContent
 * item that belongs to a graphics scene. A case applies PictureEffect records by number, then
 * reads back pixels, sizes or the effects map. Expected colours are worked out from a small
 * two-coloured test image, so its values and the numbers in the assertions have to change
 * together. The item cases add what the pixmap cannot show: behaviour without an image, cropping
 * while painting, and effects that outlive a change of frame.
 */
#include "canvas/CPixmap.h"
#include "canvas/PictureContent.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

namespace {

// Left half red, right half blue, top row half transparent.
QImage pattern(int w = 40, int h = 20)
{
    // Unpremultiplied storage keeps the colours of the half-transparent row exact; premultiplied
    // pixels would round them.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x < w / 2 ? 200 : 20, 100, x < w / 2 ? 20 : 200,
                                             y == 0 ? 128 : 255));
    return image;
}

// QImage comparison also looks at the format, so everything read back is brought to the same one
// first.
QImage pixels(const CPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The third field stays a null rectangle, since these effects concern the whole picture.
PictureEffect effect(int id, double param, bool enabled = true)
{
    return PictureEffect{id, param, QRect(), enabled};
}

} // namespace

// QtTest runs the private slots in the order declared and takes the rows for colourSteps() from
// colourSteps_data().
class TestEffects : public QObject
{
    Q_OBJECT

private slots:
    void adjustmentsKeepSoftAlpha();
    void colourSteps_data();
    void colourSteps();
    void flipsToggle();
    void rotationAndReset();
    void unknownEffectChangesNothing();
    void pictureWithoutImage();
    void heightForWidth();
    void expandingPaintCrops();
    void opacityEffectSetsItemOpacity();
    void setImageCarriesEffects();
};

void TestEffects::adjustmentsKeepSoftAlpha()
{
    CPixmap pixmap(pattern());
    pixmap.applyEffect(effect(17, 10));
    const QImage out = pixels(pixmap);
    // The half-transparent row stays half transparent, not snapped to opaque or clear.
    QCOMPARE(out.pixelColor(5, 0).alpha(), 128);
    QCOMPARE(out.pixelColor(5, 5).alpha(), 255);
    // 200 + 10: the parameter of effect 17 is added to the channel.
    QCOMPARE(out.pixelColor(5, 5).red(), 210);
}

void TestEffects::colourSteps_data()
{
    // ids and params run in parallel: the value at index i belongs to the effect at index i, so
    // both lists need the same length.
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<double>>("params");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");

    // Red is 200 x 1.5 = 300, held at 255; green is 100 x 1.5 = 150.
    QTest::newRow("contrast 50 scales by 1.5") << QList<int>{16} << QList<double>{50} << 255 << 150;
    QTest::newRow("brightness -20 offsets") << QList<int>{17} << QList<double>{-20} << 180 << 80;
    // Contrast comes before brightness: 200 x 0.5 + 10 = 110. The other order would give 105.
    QTest::newRow("both") << QList<int>{16, 17} << QList<double>{-50, 10} << 110 << 60;
    // The second value replaces the first instead of adding to it, so 0 restores the original
    // colours.
    QTest::newRow("saturation back to 0") << QList<int>{15, 15} << QList<double>{40, 0} << 200 << 100;
}

void TestEffects::colourSteps()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<double>, params);
    QFETCH(int, red);
    QFETCH(int, green);
    CPixmap pixmap(pattern());
    for (int i = 0; i < ids.size(); ++i)
        pixmap.applyEffect(effect(ids.at(i), params.at(i)));
    const QColor c = pixels(pixmap).pixelColor(5, 5);
    QCOMPARE(c.red(), red);
    QCOMPARE(c.green(), green);
    // The effect stays switched on even when its last value was 0, unlike the rotation, which 0
    // turns off.
    QVERIFY(pixmap.effects().value(ids.last())->enabled);
}

void TestEffects::flipsToggle()
{
    CPixmap pixmap(pattern());
    // The flag passed in is false both times, yet the first call mirrors and the second undoes it:
    // the call toggles the stored state.
    pixmap.applyEffect(effect(1, 0, false));
    QVERIFY(pixels(pixmap).pixelColor(5, 5).blue() > 150);
    pixmap.applyEffect(effect(1, 0, false));
    QVERIFY(pixels(pixmap).pixelColor(5, 5).red() > 150);
    QVERIFY(!pixmap.effects().value(1)->enabled);
}

void TestEffects::rotationAndReset()
{
    CPixmap pixmap(pattern());
    pixmap.applyEffect(effect(3, 45));
    // Turned by 45 degrees, 40 x 20 needs a box of about 42 x 42, whose corners stay clear.
    QVERIFY(pixmap.width() > 40 && pixmap.height() > 20);
    QCOMPARE(pixels(pixmap).pixelColor(0, 0).alpha(), 0);
    QVERIFY(pixmap.effects().value(3)->enabled);

    // An angle of 0 switches the rotation off.
    pixmap.applyEffect(effect(3, 0));
    QCOMPARE(pixmap.size(), QSize(40, 20));
    QVERIFY(!pixmap.effects().value(3)->enabled);

    // A reset brings the upright picture back, and the next adjustment keeps it upright.
    pixmap.applyEffect(effect(3, 30));
    pixmap.applyEffect(effect(16, 40));
    pixmap.applyEffect(effect(-1, 0));
    QCOMPARE(pixmap.size(), QSize(40, 20));
    // Were contrast 40 still on, red would already reach 255 (200 x 1.4 = 280) and could not read
    // 205.
    pixmap.applyEffect(effect(17, 5));
    QCOMPARE(pixmap.size(), QSize(40, 20));
    // Only the brightness applies: the contrast set before the reset stays off.
    QCOMPARE(pixels(pixmap).pixelColor(5, 5).red(), 205);
}

void TestEffects::unknownEffectChangesNothing()
{
    CPixmap pixmap(pattern());
    const QImage before = pixels(pixmap);
    pixmap.applyEffect(effect(5, 30));
    QCOMPARE(pixels(pixmap), before);
}

void TestEffects::pictureWithoutImage()
{
    QGraphicsScene scene;
    auto *picture = new PictureContent(false, &scene, 0);
    // None of these may touch a picture that is not there.
    picture->applyEffect(effect(17, 10));
    picture->applyPendingEffects();
    picture->setAlphaMask(QImage(4, 4, QImage::Format_Alpha8));
    picture->clearSourceImage();
    picture->setImage(QImage(), false, true);
    QVERIFY(!picture->picture());
    QVERIFY(!picture->loadImage(QStringLiteral("none"), QImage(), true, true, false));
    QCOMPARE(picture->contentHeightForWidth(100), -1);
    QCOMPARE(picture->toPixmap(QSize(8, 8), Qt::KeepAspectRatio).size(), QSize(8, 8));
    QVERIFY(picture->propertySections().size() <= 1);
    qDeleteAll(picture->propertySections());

    // A first frame on an empty item, then a null frame, then a real one again.
    picture->setImage(pattern(), false, true);
    QVERIFY(picture->picture());
    picture->applyEffect(effect(17, 20));
    // The null frame drops the picture but not the effect settings, which the next real frame
    // takes up again.
    picture->setImage(QImage(), false, true);
    QVERIFY(!picture->picture());
    picture->setImage(pattern(), false, true);
    QCOMPARE(picture->effects().value(17)->param, 20.0);
}

void TestEffects::heightForWidth()
{
    QGraphicsScene scene;
    auto *picture = new PictureContent(false, &scene, 0);
    QVERIFY(picture->loadImage(QString(), QImage(400, 300, QImage::Format_RGB32), false, true, false));
    // 300 x 300 / 400 = 225. For a width of 1 the result is 0.75, cut to 0, which differs from the
    // -1 of an item without a picture.
    QCOMPARE(picture->contentHeightForWidth(300), 225);
    QCOMPARE(picture->contentHeightForWidth(1), 0);
    QVERIFY(picture->contentOpaque());
}

void TestEffects::expandingPaintCrops()
{
    QGraphicsScene scene;
    auto *picture = new PictureContent(false, &scene, 0);
    QVERIFY(picture->loadImage(QString(), pattern(200, 100), false, false, false));
    QImage target(100, 100, QImage::Format_ARGB32);
    // Starts clear, so a spot the picture fails to cover would show as alpha 0.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    picture->drawContent(&painter, QRect(0, 0, 100, 100), Qt::KeepAspectRatioByExpanding);
    painter.end();
    // Drawn 200 x 100 at x = -50: the middle of the picture fills the target, both colours.
    QVERIFY(target.pixelColor(10, 50).red() > 150);
    // Target columns 10 and 90 show picture columns 60 and 140, on either side of the colour
    // change at 100.
    QVERIFY(target.pixelColor(90, 50).blue() > 150);
    QCOMPARE(target.pixelColor(50, 99).alpha(), 255);
}

void TestEffects::opacityEffectSetsItemOpacity()
{
    QGraphicsScene scene;
    auto *picture = new PictureContent(false, &scene, 0);
    QVERIFY(picture->loadImage(QString(), pattern(), false, false, false));
    // Effect 7 is checked on the item's opacity, not on the pixels.
    picture->applyEffect(effect(7, 0.5));
    QCOMPARE(picture->contentOpacity(), 0.5);
}

void TestEffects::setImageCarriesEffects()
{
    QGraphicsScene scene;
    auto *picture = new PictureContent(false, &scene, 0);
    QVERIFY(picture->loadImage(QString(), pattern(), false, false, false));
    picture->applyEffect(effect(17, 20));
    picture->setImage(pattern(), false, true);
    // 200 + 20: the effect is applied once to the new image. Passing false as the last argument
    // leaves the image as it came.
    QCOMPARE(pixels(*picture->picture()).pixelColor(5, 5).red(), 220);
    picture->setImage(pattern(), false, false);
    QCOMPARE(pixels(*picture->picture()).pixelColor(5, 5).red(), 200);
}

// The class is visible in this file alone, so callers get it as a QObject and own the new object.
QObject *createEffectsTest()
{
    return new TestEffects;
}

#include "tst_effects.moc"
