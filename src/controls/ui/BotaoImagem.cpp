#include "controls/ui/BotaoImagem.h"

#include "controls/TabelaFiguras.h"
#include "controls/ui/FigurasBotao.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

BotaoImagem::BotaoImagem(const QString& nome, QWidget* pai)
    : QWidget(pai)
{
    setObjectName(nome);
    setFixedSize(24, 24);
    setCursor(FigurasBotao::CursorMao());
    setMouseTracking(true);
}

void BotaoImagem::DefineBorda(bool com)
{
    borda = com;
    update();
}

void BotaoImagem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!imagem.isNull())
        p.drawPixmap(0, 0, imagem);
    if (borda) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BotaoImagem::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
}

void BotaoImagem::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void BotaoImagem::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<BotaoImagem> vivo(this);
    emit MouseUp(e->button(), e->modifiers(), e->position().toPoint());
    // A click is a left press and release over the button.
    if (vivo && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void EstadoBotao(BotaoImagem* botao, const QString& palavra)
{
    if (!botao)
        return;
    if ((palavra == QLatin1String("NEXT") || palavra == QLatin1String("BACK"))
        && botao->EstadoBotaoImagem != QLatin1String("WAIT"))
        return;
    botao->setVisible(true);
    const QString W = palavra.toUpper();
    if (TabelaFiguras::PalavraComFigura(W)) {
        botao->figura = TabelaFiguras::Figura(botao->objectName(), W);
        botao->imagem = FigurasBotao::Figura(botao->figura);
    } else {
        botao->figura.clear();
        botao->imagem = QPixmap();
        botao->setVisible(false);
    }
    botao->EstadoBotaoImagem = W;
    botao->update();
    emit botao->Estado(W);
}
