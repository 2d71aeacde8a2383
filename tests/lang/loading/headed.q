QELTA [Title: "Headed"]
print "running headed"
result: 5
