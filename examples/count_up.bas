' Counts to ten and sends each number to port 1.
Dim i As Byte
For i = 1 To 10
	Put 1, i
Next i
End
