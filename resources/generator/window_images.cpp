// The clock face, the status bar picture and the set-up tool buttons.
#include <QPainterPath>
#include <cmath>

#include "images.h"
#include "paint_kit.h"
#include "resources/image_table.h"

namespace {

// Paints from the outside in, each layer covering the middle of the one before: bezel, face,
// ticks, owner's disc and hub. No hands are drawn. It leaves antialiasing switched on, which the
// caller has to undo before drawing straight frames.
void dial(QPainter& p, QPointF centre, Face owner) {
    p.setRenderHint(QPainter::Antialiasing);
    // Bezel.
    QLinearGradient bezel(centre - QPointF(0, 41), centre + QPointF(0, 41));
    bezel.setColorAt(0.0, QColor(250, 250, 250));
    bezel.setColorAt(1.0, QColor(110, 110, 110));
    p.setPen(QPen(QColor(70, 70, 70), 0.8));
    p.setBrush(bezel);
    p.drawEllipse(centre, 40.5, 40.5);
    // The focal point is moved up and to the left so that the face looks lit from there, like the
    // discs.
    QRadialGradient face(centre, 38, centre - QPointF(10, 12));
    face.setColorAt(0.0, QColor(255, 255, 250));
    face.setColorAt(1.0, QColor(226, 226, 216));
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(face);
    p.drawEllipse(centre, 38.5, 38.5);
    // Minute ticks; every fifth one longer.
    for (int k = 0; k < 60; ++k) {
        // One tick every 6 degrees.
        double a = k * M_PI / 30.0;
        double outer = 37.0, inner = (k % 5 == 0) ? 32.0 : 35.0;
        p.setPen(QPen(k % 5 == 0 ? QColor(40, 40, 40) : QColor(120, 120, 120), k % 5 == 0 ? 1.4 : 0.7));
        // Sine for x and negated cosine for y start the circle at twelve o'clock and run it
        // clockwise: k = 15 gives (1, 0), three o'clock.
        QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * inner, centre + dir * outer);
    }
    // Whose clock it is.
    drawDisc(p, QRectF(centre.x() - 6, centre.y() + 12, 12, 12), owner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(centre, 2.2, 2.2);
}

}  // namespace

void drawClockFace(QPainter& p) {
    QLinearGradient g(0, 0, 0, 98);
    g.setColorAt(0.0, QColor(206, 206, 206));
    g.setColorAt(1.0, QColor(180, 180, 180));
    p.fillRect(0, 0, 196, 98, g);
    // With a bezel radius of 40.5 the dials span x 2.5..83.5 and 111.5..192.5, and end at y 83.5,
    // above the time bar. The display fits between them because the circles curve away towards the
    // top.
    dial(p, QPointF(43, 43), Face::White);
    dial(p, QPointF(152, 43), Face::Black);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Digital display (81, 3)-(117, 19) and time bar x 4..192, y 89..93.
    p.fillRect(81, 3, 36, 16, LIGHT_GREY);
    // The frame lies one pixel outside the filled area: the fill covers x 81..116 and y 3..18, the
    // frame's lines run at x 80 and 117 and y 2 and 19. The time bar below is framed in the same
    // way.
    thinSunken(p, QRect(80, 2, 38, 18));
    p.fillRect(4, 89, 188, 4, LIGHT_GREY);
    thinSunken(p, QRect(3, 88, 190, 6));
}

void drawStatusPicture(QPainter& p) {
    // Left 178 columns: move number, black count, white count, last move.
    // Right 48 columns: the side lamp and the thinking lamp.
    p.fillRect(0, 0, 226, 24, LIGHT_GREY);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(WHITE);
    p.drawLine(0, 0, 225, 0);
    p.setPen(GREY);
    p.drawLine(0, 23, 225, 23);
    // Moving only the top left corner puts the upper and left lines just outside the field, while
    // the lower and right ones fall on its last row and column. The first field covers x 4..31, so
    // its frame runs from 3 to 31.
    for (QRect field : {QRect(4, 4, 28, 16), QRect(57, 4, 28, 16), QRect(110, 4, 28, 16),
                        QRect(146, 4, 28, 16)})
        thinSunken(p, field.adjusted(-1, -1, 0, 0));
    // Each disc stands in the gap before the count it belongs to: x 38..53 lies between the fields
    // ending at 31 and starting at 57, and x 91..106 between 84 and 110.
    drawDisc(p, QRectF(38, 4.5, 15, 15), Face::Black);
    drawDisc(p, QRectF(91, 4.5, 15, 15), Face::White);
    // A little "#" before the move number would crowd the field; a groove
    // between the two halves of the bar suffices.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(GREY);
    p.drawLine(177, 3, 177, 20);
    // The picture is 226 wide and 226 - 48 = 178. The lamps follow from it at x 182 and 206, and
    // the groove at 179 and 180.
    const int right = 178;  // the right part, drawn at W - 48
    for (QRect lamp : {QRect(right + 4, 4, 16, 16), QRect(right + 28, 4, 16, 16)})
        thinSunken(p, lamp.adjusted(-1, -1, 0, 0));
    p.setPen(GREY);
    p.drawLine(right + 1, 3, right + 1, 20);
    p.setPen(WHITE);
    p.drawLine(right + 2, 3, right + 2, 20);
}

namespace {

void discGlyph(QPainter& p, QRectF box, Face f, bool play) {
    drawDisc(p, box, f);
    if (!play) {
        // A plus: put a disc down.
        QPointF c(box.right() + 1, box.top() + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 120, 40));
        p.drawEllipse(c, 6, 6);
        p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c - QPointF(3.5, 0), c + QPointF(3.5, 0));
        p.drawLine(c - QPointF(0, 3.5), c + QPointF(0, 3.5));
    } else {
        // An arrow: play a move.
        QPointF c(box.right() + 1, box.top() + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 0));
        p.drawEllipse(c, 6, 6);
        p.setBrush(Qt::white);
        p.drawPath(polygonPath({c + QPointF(-3.5, -2), c + QPointF(3.8, 0), c + QPointF(-3.5, 2)}));
    }
}

// Transport glyphs for the four step buttons: 0 back, 1 forward, 2 start, 3 end.
void stepGlyph(QPainter& p, QPointF c, int kind) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 60));
    // Draws a triangle 9 wide and 11 high centred on x. The sign d mirrors it: the tip is 4.5
    // pixels from x on the side it points to, the base 4.5 on the other.
    auto triangle = [&](double x, bool left) {
        double d = left ? -1 : 1;
        p.drawPath(polygonPath({{x + d * 4.5, c.y()}, {x - d * 4.5, c.y() - 5.5}, {x - d * 4.5, c.y() + 5.5}}));
    };
    switch (kind) {
    case 0: triangle(c.x(), true); break;
    case 1: triangle(c.x(), false); break;
    case 2:
        // The bar stands at the side the triangles point to, from -9 to -6.8 around the centre.
        // The triangles span -6.5..2.5 and 1.5..10.5, overlapping by one pixel so that they read
        // as one sign. The default case is the exact mirror image.
        p.drawRect(QRectF(c.x() - 9, c.y() - 5.5, 2.2, 11));
        triangle(c.x() - 2, true);
        triangle(c.x() + 6, true);
        break;
    default:
        p.drawRect(QRectF(c.x() + 6.8, c.y() - 5.5, 2.2, 11));
        triangle(c.x() - 6, false);
        triangle(c.x() + 2, false);
        break;
    }
}

void analysisGlyph(QPainter& p, QRectF r) {
    // A magnifier over a small board: the engine looks at the position.
    QRectF board(r.left() + 8, r.top() + 7, 26, 26);
    QLinearGradient g(board.topLeft(), board.bottomRight());
    g.setColorAt(0.0, QColor(40, 170, 70));
    g.setColorAt(1.0, QColor(0, 110, 30));
    p.setPen(QPen(QColor(0, 60, 10), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(board, 2, 2);
    drawDisc(p, QRectF(board.left() + 5, board.top() + 5, 8, 8), Face::White);
    drawDisc(p, QRectF(board.left() + 13, board.top() + 13, 8, 8), Face::Black);
    QPointF lens(board.right() - 4, board.top() + 8);
    p.setPen(QPen(QColor(60, 40, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The handle goes before the glass, so that the rim of the lens covers its inner end.
    p.drawLine(lens + QPointF(5, 5), lens + QPointF(11, 11));
    QRadialGradient glass(lens, 7, lens - QPointF(2, 2));
    // Both stops are partly transparent, so the board stays visible through the lens.
    glass.setColorAt(0.0, QColor(255, 255, 255, 200));
    glass.setColorAt(1.0, QColor(170, 210, 255, 120));
    p.setPen(QPen(QColor(40, 40, 50), 1.6));
    p.setBrush(glass);
    p.drawEllipse(lens, 6.5, 6.5);
    p.setPen(QColor(20, 30, 60));
    p.setFont(labelFont(13));
    // The text box starts to the right of the board and handle; on the 88 pixel button it covers x
    // 46..84.
    p.drawText(QRectF(r.left() + 46, r.top(), r.width() - 50, r.height()), Qt::AlignCenter, "?");
}

}  // namespace

// `tool` is used as an index without a check and has to be 0..8. The shift below is not undone, so
// each button needs a painter of its own or a save and restore around the call.
void drawToolButton(QPainter& p, int tool, bool pressed) {
    const ToolButtonImage& b = TOOL_BUTTONS[tool];
    buttonFace(p, QRect(0, 0, b.width, b.height), pressed);
    p.setRenderHint(QPainter::Antialiasing);
    const double shift = pressed ? 1.0 : 0.0;  // the glyph sinks with the button
    // Comes after buttonFace so that the glyph moves by one pixel while the face and its edge stay
    // in place.
    p.translate(shift, shift);
    if (tool < 4) {
        // Even tools are white and odd ones black; from 2 on the badge is the arrow instead of the
        // plus. Tool 3 thus gives a black disc with an arrow.
        Face f = (tool % 2 == 0) ? Face::White : Face::Black;
        discGlyph(p, QRectF(8, 12, 22, 22), f, tool >= 2);
    } else if (tool < 8) {
        // Tools 4..7 become glyph kinds 0..3, in the same order as TOOL_BUTTONS: tool 6 is kind 2,
        // to the start.
        stepGlyph(p, QPointF(b.width / 2.0, b.height / 2.0), tool - 4);
    } else {
        analysisGlyph(p, QRectF(0, 0, b.width, b.height));
    }
}
