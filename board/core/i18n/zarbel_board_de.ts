<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zarbel::BoardSpeech</name>
    <message>
        <source>Chess board</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, promotion choice: %2</source>
        <translation>%1, Umwandlung in: %2</translation>
    </message>
    <message>
        <source>no pieces</source>
        <translation>keine Figuren</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>%1 am Zug.</translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation>%1: kurze Rochade</translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation>%1: lange Rochade</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 %5</source>
        <translation>%1: %2 %3 schlägt %4 %5</translation>
    </message>
    <message>
        <source>, en passant</source>
        <translation>, en passant</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation>%1: %2 %3 nach %4</translation>
    </message>
    <message>
        <source>, becomes %1</source>
        <translation>, wird %1</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, Schachmatt</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, Schach</translation>
    </message>
    <message>
        <source>, stalemate</source>
        <translation>, Patt</translation>
    </message>
    <message>
        <source>, draw by threefold repetition</source>
        <translation>, Remis durch dreifache Stellungswiederholung</translation>
    </message>
    <message>
        <source>, draw for lack of mating material</source>
        <translation>, Remis, kein Material zum Mattsetzen</translation>
    </message>
</context>
</TS>
