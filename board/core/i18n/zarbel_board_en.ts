<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>zarbel::BoardSpeech</name>
    <message>
        <source>Chess board</source>
        <translation>Chess board</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>king</source>
        <translation>king</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>white king</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>white queen</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>white rook</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>white bishop</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>white knight</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>white pawn</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>black king</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>black queen</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>black rook</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>black bishop</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>black knight</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>black pawn</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, empty</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, promotion choice: %2</source>
        <translation>%1, promotion choice: %2</translation>
    </message>
    <message>
        <source>no pieces</source>
        <translation>no pieces</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>%1 to move.</translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation>%1: castles kingside</translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation>%1: castles queenside</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 %5</source>
        <translation>%1: %2 %3 takes %4 %5</translation>
    </message>
    <message>
        <source>, en passant</source>
        <translation>, en passant</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation>%1: %2 %3 to %4</translation>
    </message>
    <message>
        <source>, becomes %1</source>
        <translation>, becomes %1</translation>
    </message>
    <message>
        <source>, checkmate</source>
        <translation>, checkmate</translation>
    </message>
    <message>
        <source>, check</source>
        <translation>, check</translation>
    </message>
    <message>
        <source>, stalemate</source>
        <translation>, stalemate</translation>
    </message>
    <message>
        <source>, draw by threefold repetition</source>
        <translation>, draw by threefold repetition</translation>
    </message>
    <message>
        <source>, draw for lack of mating material</source>
        <translation>, draw for lack of mating material</translation>
    </message>
</context>
</TS>
