#define RAMEND = 0BFFFh
#define STRING_MAX_LENGTH = 24
Dim name As String
Dim short_name[8] As String
Dim n As Byte
ASM: ld a,(n)
