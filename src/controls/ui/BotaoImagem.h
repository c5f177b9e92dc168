#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

// A clickable picture without caption or frame; its look and readiness follow a state word.
class BotaoImagem : public QWidget {
    Q_OBJECT
public:
    explicit BotaoImagem(const QString& nome, QWidget* pai = nullptr);

    // The state word; only EstadoBotao writes it.
    QString EstadoBotaoImagem;
    QString NomeFigura() const { return figura; }
    bool Borda() const { return borda; }
    void DefineBorda(bool com);

signals:
    void MouseMove(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, QPoint posicao);
    void MouseDown(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, QPoint posicao);
    void MouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, QPoint posicao);
    void Click();
    // The state word was set.
    void Estado(const QString& palavra);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    friend void EstadoBotao(BotaoImagem* botao, const QString& palavra);
    QString figura;
    QPixmap imagem;
    bool borda = false;
};

// Sets the button's state word and picture: "WAIT", "NEXT", "BACK", "STOP" show it,
// any other word hides it; "NEXT" and "BACK" are refused unless the word is "WAIT".
void EstadoBotao(BotaoImagem* botao, const QString& palavra);
