Dim b As Byte
Dim w As Word
Dim l As Long
Dim s As String
Dim small(3) As Byte
Dim mid(20) As Integer
Dim big(300) As Byte
ASM: ld a,(b)
