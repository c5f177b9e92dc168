#pragma once

class QComboBox;

// Makes the list one the engineer types into, whose text is what was typed: it completes nothing from its entries,
// which would turn 7 into 7.5.
void TornaDigitavel(QComboBox* lista);
