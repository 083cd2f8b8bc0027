' Sends the squares of 1 to 12 to output port 1 as text.
Dim n As Integer
Dim sq As Integer
For n = 1 To 12
	sq = n * n
	Print 1, n, " squared is ", sq, " "
Next n
End
