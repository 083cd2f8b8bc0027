' Routines: a call with a ByRef and a ByVal argument, a Function in an expression, a Sub
Dim x As Integer
Dim y As Integer
x = 3
Call myproc(x, 5)
y = twice(x) + 1
End
Proc myproc(ByRef a As Integer, ByVal b As Integer)
a = a + b
End Proc
Function twice(ByVal v As Integer) As Integer
ReturnValue v * 2
Exit
End Function
Sub tick
Print 1, "t"
Exit Sub
End Sub
later: y = 0
Return
