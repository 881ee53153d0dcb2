// I_ARBRE: one small disc per move of the opening tree, in the colour of the
// side that played it, with the move's number on it.
#include "images.h"
#include "paint_kit.h"
#include "resources/image_table.h"

void drawTreeStrip(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(labelFont(9));
    for (int cell = 0; cell < TREE_IMAGE_COUNT; ++cell) {
        const int depth = cell / 2 + 1;
        const bool black = cell % 2 == 1;
        const QRectF box(cell * TREE_IMAGE_SIZE + 1, 1, TREE_IMAGE_SIZE - 2, TREE_IMAGE_SIZE - 2);
        drawDisc(p, box, black ? Face::Black : Face::White);
        p.setPen(black ? WHITE : BLACK);
        p.drawText(box, Qt::AlignCenter, QString::number(depth));
    }
}
