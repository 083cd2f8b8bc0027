Dim s As String
ASM: ld hl,s
