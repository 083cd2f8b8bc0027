' Expressions with the debug comment lines on
Dim x As Integer
Dim a As Integer
Dim b As Integer
Dim c As Short
Dim f As Bit
Dim s As String
Dim t As String
x = a + b * 2
f = a < b
c = a * b
f = s == t
f = s != "ab"
x = a++
x += 3
s = t + "!"
f = f == a
